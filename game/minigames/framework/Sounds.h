/*
 * Gives each sound one compile-time name, so that code refers to a constant and a misspelt one
 * fails to compile. Each value is spelt like its constant, and All gathers the constants for code
 * that has to go through the whole set. The views point at string literals, which last as long as
 * the program, so they can be kept without copying.
 */
#pragma once

#include <array>
#include <string_view>

namespace Managers {

// The names of the game's sounds in assets/audio/sounds.json (the README
// names what each is for). Every name here must be in the bank.
namespace Sounds {

// PlayerInputBase plays Press and Release for its items, so a subclass that played them too would
// double them.
inline constexpr std::string_view Press = "Press";
inline constexpr std::string_view Release = "Release";
inline constexpr std::string_view PickUp = "PickUp";
inline constexpr std::string_view Drop = "Drop";
inline constexpr std::string_view NoteOnStack = "NoteOnStack";
inline constexpr std::string_view Shredder = "Shredder";
inline constexpr std::string_view ShredLoop = "ShredLoop";
inline constexpr std::string_view Rattle = "Rattle";
inline constexpr std::string_view UvLamp = "UvLamp";
inline constexpr std::string_view Magnifier = "Magnifier";
// ShredderBehaviour sets animator triggers spelt the same as these two, but from its own literals,
// so renaming a sound does not rename a trigger.
inline constexpr std::string_view Correct = "Correct";
inline constexpr std::string_view Wrong = "Wrong";
// The haptic names are plain entries like the others: they stand in All too and need their place
// in the bank.
inline constexpr std::string_view HapticSelection = "HapticSelection";
inline constexpr std::string_view HapticSuccess = "HapticSuccess";
inline constexpr std::string_view HapticWarning = "HapticWarning";
inline constexpr std::string_view HapticFailure = "HapticFailure";
inline constexpr std::string_view HapticLight = "HapticLight";
inline constexpr std::string_view HapticMedium = "HapticMedium";
inline constexpr std::string_view HapticHeavy = "HapticHeavy";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view MoneyTick = "MoneyTick";
inline constexpr std::string_view Cut = "Cut";
inline constexpr std::string_view Slap = "Slap";
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view Steam = "Steam";
inline constexpr std::string_view Throw = "Throw";
inline constexpr std::string_view Catch = "Catch";
inline constexpr std::string_view Pop = "Pop";
inline constexpr std::string_view Pour = "Pour";
inline constexpr std::string_view Merge = "Merge";
inline constexpr std::string_view WheelTick = "WheelTick";
inline constexpr std::string_view Shuffle = "Shuffle";
inline constexpr std::string_view Horn = "Horn";
inline constexpr std::string_view KeyCollected = "KeyCollected";
inline constexpr std::string_view ChestOpen = "ChestOpen";
inline constexpr std::string_view ChestCoins = "ChestCoins";
inline constexpr std::string_view BubblePop = "BubblePop";
inline constexpr std::string_view Click = "Click";
inline constexpr std::string_view PopupOpen = "PopupOpen";
inline constexpr std::string_view PopupClose = "PopupClose";
inline constexpr std::string_view LevelWon = "LevelWon";
inline constexpr std::string_view LevelLost = "LevelLost";
inline constexpr std::string_view MusicPlay = "MusicPlay";
inline constexpr std::string_view MusicChestRoom = "MusicChestRoom";

// The size and element type are deduced from the list, so each entry must be a string_view
// constant and not a bare literal. A new name has to be added here by hand, as the compiler does
// not notice one left out.
inline constexpr std::array All = {
    Press,        Release,   PickUp,    Drop,        NoteOnStack,  Shredder,     ShredLoop,    Rattle,
    UvLamp,       Magnifier, Correct,   Wrong,       HapticSelection, HapticSuccess, HapticWarning, HapticFailure,
    HapticLight,  HapticMedium, HapticHeavy, Coin,   MoneyTick,    Cut,          Slap,         Splash,
    Steam,        Throw,     Catch,     Pop,         Pour,         Merge,        WheelTick,    Shuffle,
    Horn,         KeyCollected, ChestOpen, ChestCoins, BubblePop,  Click,        PopupOpen,    PopupClose,
    LevelWon,     LevelLost, MusicPlay, MusicChestRoom,
};

} // namespace Sounds
} // namespace Managers
