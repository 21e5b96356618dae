#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace IroningMoneyMiniGame {

// The money-ironing levels as shipped (assets/minigames/money_ironing.json):
//   {"scoreAmount": 10, "levels": [{"moneySize": 2}, ...]}
// Each level's deck holds 1 to noteCount notes. A level index past the end
// wraps around the list.
struct MoneyIroningLevels {
    using IroningMoneyLevel = IroningMoneyMiniGameManager::IroningMoneyLevel;

    int ScoreAmount = 10;
    std::vector<IroningMoneyLevel> Levels;

    static std::filesystem::path DefaultFile();
    static Engine::Result<MoneyIroningLevels> Parse(const Engine::Json& json, std::string_view source, int noteCount);
    static Engine::Result<MoneyIroningLevels> Load(const std::filesystem::path& file, int noteCount);
};

} // namespace IroningMoneyMiniGame
