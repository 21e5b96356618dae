#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace IroningMoneyMiniGame {

// The money-ironing levels as shipped (assets/minigames/money_ironing.json):
//   {"scoreAmount": 10, "levels": [{"moneySize": 2, "fullPaintTexels": 15000}, ...]}
// Each level's deck holds 1 to noteCount notes; "fullPaintTexels" (optional,
// the iron's 16500 when unset) is how much of a note must be ironed, between
// MinFullPaintTexels and MaxFullPaintTexels of the note's texels. A level
// index past the end wraps around the list.
struct MoneyIroningLevels {
    using IroningMoneyLevel = IroningMoneyMiniGameManager::IroningMoneyLevel;
    // Less than half the note and a single pass would do.
    static constexpr int MinFullPaintTexels = 10000;
    // More than this, the corners the sole cannot reach would be needed too.
    static constexpr int MaxFullPaintTexels = 18500;

    int ScoreAmount = 10;
    std::vector<IroningMoneyLevel> Levels;

    static std::filesystem::path DefaultFile();
    static Engine::Result<MoneyIroningLevels> Parse(const Engine::Json& json, std::string_view source, int noteCount);
    static Engine::Result<MoneyIroningLevels> Load(const std::filesystem::path& file, int noteCount);
};

} // namespace IroningMoneyMiniGame
