#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::Pinata {

// The pinata levels: how many hits break the pinata, by level index.
struct PinataLevels {
    // More than this is no fun on a phone; a goal past it is a typo.
    static constexpr int MaxHits = 200;

    std::vector<int> ScoreGoals;

    // { "levels": [ {"hits": 8}, ... ] }; every goal 1..MaxHits, at least one level.
    static Engine::Result<PinataLevels> Parse(const Engine::Json& document, std::string_view sourceName);
    static Engine::Result<PinataLevels> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace GameMechBehaviours::MiniGames::Pinata
