#pragma once

#include "engine/core/Result.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace GameMechBehaviours::MetaGames::Wheel {

// What the two wheels pay, slice by slice in the wheels' order. Every level
// of the kind plays the same wheels.
struct WheelOfFortuneConfig {
    std::array<int, 6> SoftWheel{50, 100, 150, 200, 300, 500};
    std::array<int, 6> MegaWheel{500, 750, 1000, 1500, 2000, 3000};
};

class WheelOfFortuneLevels {
public:
    // A slice pays at least one and at most this, so a level's winnings stay
    // far inside the money total's range.
    static constexpr int MaxPayout = 100000;
    // Free spins beyond this (a remote count gone wrong) are not given.
    static constexpr int MaxFreeSpins = 10;

    WheelOfFortuneLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"softWheel": [six amounts], "megaWheel": [six amounts]}; the
    // message names the source and the entry at fault.
    static Engine::Result<WheelOfFortuneConfig> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<WheelOfFortuneConfig> Load(const std::filesystem::path& file);
    static WheelOfFortuneConfig Fallback() { return {}; }
};

} // namespace GameMechBehaviours::MetaGames::Wheel
