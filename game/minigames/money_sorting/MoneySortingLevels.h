#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace SortingMoneyMiniGame {

// The money-sorting levels as shipped (assets/minigames/money_sorting.json):
//   {"scoreAmount": 10,
//    "levels": [{"firstPrice": 50, "secondPrice": 100, "thirdPrice": 200, "moneySize": 4}, ...]}
// Prices are face values of the five denominations. A level's three piles
// differ (a note matching two piles could not be sorted wrongly, nor told
// apart), and its deck holds 1 to noteCount notes. A level index past the
// end plays the last level.
struct MoneySortingLevels {
    using SortingMoneyLevel = MoneySortMiniGameManager::SortingMoneyLevel;

    int ScoreAmount = 10;
    std::vector<SortingMoneyLevel> Levels;

    static std::filesystem::path DefaultFile();
    static Engine::Result<MoneySortingLevels> Parse(const Engine::Json& json, std::string_view source, int noteCount);
    static Engine::Result<MoneySortingLevels> Load(const std::filesystem::path& file, int noteCount);
};

} // namespace SortingMoneyMiniGame
