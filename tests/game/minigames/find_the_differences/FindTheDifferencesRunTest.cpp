#include "../framework/KindRun.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot taps the differences by pointer input, and in the losing mode
// misses first; there is no way to lose, a miss only brings up a hint.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::FindTheDifferences::FindTheDifferencesLevels;
    auto loaded = FindTheDifferencesLevels::Load(FindTheDifferencesLevels::DefaultFile());
    const auto levels = loaded ? loaded.Value() : std::remove_cvref_t<decltype(loaded.Value())>{};
    int differences = 0;
    for (const auto& level : levels) {
        differences += static_cast<int>(level.Differences.size());
    }
    const auto score = [levels](std::size_t i) { return 10 * static_cast<int>(levels[i].Differences.size()); };
    // Key and money bubbles stay on the game field here: a bubble floating
    // over a note would take the losing bot's miss, and with it a hint.
    const std::string options = "--level-timeout 60 --set KeyBubbleGames=A --set MoneyBubbleGames=A";
    const std::string all = Testing::FirstLetters(levels.size());
    const int count = static_cast<int>(levels.size());
    // The opening hand of each level, and in the losing mode one hint per
    // miss once the opening hand is gone (the first miss meets it still on).
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::FindTheDifferences, .Letters = all, .Options = options, .Seed = 5,
         .Score = score, .Events = {{"TutorialHandShown", count}}},
        {.Name = "Fail", .Type = MiniGameTypes::FindTheDifferences, .Win = false, .Letters = all, .Options = options,
         .Seed = 5, .Score = score, .Events = {{"TutorialHandShown", differences}}},
    };
});

} // namespace
