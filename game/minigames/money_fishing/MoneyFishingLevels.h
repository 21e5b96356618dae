#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/minigames/money_fishing/FishingDeckTypes.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::MoneyFishing {

// The fishing levels: the banknotes on each pond, in order round it.
struct MoneyFishingLevels {
    static constexpr int MaxNotes = 10; // more do not fit round the pond

    struct Level {
        std::vector<FishingDeckTypes> Notes;
    };
    std::vector<Level> Levels;

    // { "levels": [ {"notes": ["Green", "Pink"], "totalFishCount": 2}, ... ] }.
    // The count is optional; given, it must match the notes, or the level
    // would end early or never.
    static Engine::Result<MoneyFishingLevels> Parse(const Engine::Json& document, std::string_view sourceName);
    static Engine::Result<MoneyFishingLevels> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
