#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::Pinata {

// The pinata levels, by level index: how many hits break the pinata and how
// hard each hit pushes it (a harder push swings it further, so the next tap
// has a moving target).
struct PinataLevels {
    // More than this is no fun on a phone; a goal past it is a typo.
    static constexpr int MaxHits = 200;
    // Metres per second a hit gives the pinata where it is touched.
    static constexpr float DefaultHitPower = 1.4f;
    static constexpr float MinHitPower = 0.5f;
    // Past this a few quick hits swing the pinata up behind the bar at the
    // top of the screen.
    static constexpr float MaxHitPower = 2.0f;

    std::vector<int> ScoreGoals;
    // One for each goal.
    std::vector<float> HitPowers;

    // { "levels": [ {"hits": 8, "hitPower": 1.4}, ... ] }; every goal
    // 1..MaxHits, every "hitPower" (optional) MinHitPower..MaxHitPower, at
    // least one level.
    static Engine::Result<PinataLevels> Parse(const Engine::Json& document, std::string_view sourceName);
    static Engine::Result<PinataLevels> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace GameMechBehaviours::MiniGames::Pinata
