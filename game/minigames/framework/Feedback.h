#pragma once

#include "sdk/haptics/HapticTypes.h"

#include <string_view>

namespace Managers {

// The sounds and haptics the mini-games' shared items make (a press, a
// pick-up, a tool taken from the table), owned here so that the framework
// plays them without knowing the game's sound and vibration managers. Those
// managers install their gates here when they are set up (the core's
// FeedbackLink); until then nothing is heard or felt, as before any set-up.
class Feedback {
public:
    struct Port {
        void (*Play)(std::string_view sound) = nullptr;
        // A sound that stands for the haptic played with it.
        void (*PlayWithHaptic)(std::string_view sound) = nullptr;
        void (*Vibrate)(Haptics::HapticTypes hapticType, bool ignoreTimeScale) = nullptr;
    };

    Feedback() = delete;

    static void Play(std::string_view sound);
    static void PlayWithHaptic(std::string_view sound);
    static void Vibrate(Haptics::HapticTypes hapticType, bool ignoreTimeScale);

    // An empty port silences the framework again.
    static void Install(const Port& port);
};

} // namespace Managers
