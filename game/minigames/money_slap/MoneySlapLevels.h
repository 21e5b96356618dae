#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::MoneySlap {

// One dial face: the needle's angle from its start, in degrees, picks the
// slap. Below yellow0 and from red1 on it misses; the green band
// [green, yellow1) hits hard; the bands between hit lightly.
struct DialThresholds {
    float Yellow0 = 20.0f;
    float Green = 38.0f;
    float Yellow1 = 50.0f;
    float Red1 = 68.0f;
};

// One authored level: how long the needle takes for one sweep, which
// opponent look is shown, and the dial for each slap in turn (after the
// last one the last stays).
struct MoneySlapLevel {
    float IndicatorTime = 1.0f;
    int Skin = 0;
    std::vector<DialThresholds> Dials;
};

class MoneySlapLevels {
public:
    // The needle sweeps this far from its start and back.
    static constexpr float SweepDegrees = 88.0f;
    static constexpr int SkinCount = 3;
    static constexpr int MaxDials = 6;
    // A green band narrower than this, or a sweep faster than the shortest
    // time, could not be hit on purpose at 60 frames a second.
    static constexpr float MinimumGreenDegrees = 4.0f;
    static constexpr float ShortestIndicatorTime = 0.6f;
    static constexpr float LongestIndicatorTime = 10.0f;

    MoneySlapLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"indicatorTime", "skin", "dials": [{"yellow0",
    // "green", "yellow1", "red1"}, ...]}, ...]}; the message names the
    // source and the entry at fault.
    static Engine::Result<std::vector<MoneySlapLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<MoneySlapLevel>> Load(const std::filesystem::path& file);

    // Used when the file cannot be read, so the level still plays.
    static MoneySlapLevel Fallback();
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
