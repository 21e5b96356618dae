/*
 * Registers whole-game runs of money sorting with the shared run tests at static initialisation.
 * Expected scores are computed from the shipped level file.
 */
#include "../framework/KindRun.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Sorting cannot be lost: a wrong note only costs its score, and the bot
// playing to lose sorts every note wrong.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using SortingMoneyMiniGame::MoneySortingLevels;
    auto loaded = MoneySortingLevels::Load(MoneySortingLevels::DefaultFile(), SortingMoneyMiniGame::DeckNoteCount);
    // A failed load falls back to empty levels, so registration still completes without reading a
    // missing value.
    const MoneySortingLevels levels = loaded ? loaded.Value() : MoneySortingLevels{};
    // Levels are captured by copy because the score functions outlive this lambda. Three notes at
    // 10 points give 30 for a win and -30 for a loss.
    const auto score = [levels](int sign) {
        return [levels, sign](std::size_t i) { return sign * levels.ScoreAmount * levels.Levels[i].moneySize; };
    };
    const std::string all = Testing::FirstLetters(levels.Levels.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MoneySorting, .Letters = all, .Score = score(1),
         .Events = {{"HapticPlayed", Some, "kind", "Success"}}},
        {.Name = "Fail", .Type = MiniGameTypes::MoneySorting, .Win = false, .Letters = all, .Score = score(-1),
         .Events = {{"HapticPlayed", Some, "kind", "Warning"}}},
        {.Name = "SameSeed", .Type = MiniGameTypes::MoneySorting, .Letters = "abc", .Repeatable = true},
    };
});

} // namespace
