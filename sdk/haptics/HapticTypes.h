/*
 * Gives each kind of haptic effect a fixed number and a readable name for traces.
 */
#pragma once

#include <string_view>

namespace Haptics {

// The haptics library's kinds, used by value throughout the game.
enum class HapticTypes : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

inline std::string_view HapticTypeName(HapticTypes type) {
    switch (type) {
    case HapticTypes::Selection: return "Selection";
    case HapticTypes::Success: return "Success";
    case HapticTypes::Warning: return "Warning";
    case HapticTypes::Failure: return "Failure";
    case HapticTypes::LightImpact: return "LightImpact";
    case HapticTypes::MediumImpact: return "MediumImpact";
    case HapticTypes::HeavyImpact: return "HeavyImpact";
    case HapticTypes::None: return "None";
    }
    // Reached only by a number outside 0 to 7 cast to the enum, such as 8; the caller then gets an
    // empty name.
    return {};
}

} // namespace Haptics
