/*
 * Registers three runs of the ironing mini-game as a side effect of initialising a namespace-scope
 * constant. The winning and losing runs cover the shipped levels and take their expected scores
 * from the level data, while the third asks for a repeatable run of three letters.
 */
#include "../framework/KindRun.h"
#include "game/minigames/money_ironing/MoneyIroningLevels.h"
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Ironing cannot be lost: a crumpled note only costs its score.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using IroningMoneyMiniGame::MoneyIroningLevels;
    auto loaded = MoneyIroningLevels::Load(MoneyIroningLevels::DefaultFile(), IroningMoneyMiniGame::DeckNoteCount);
    // A failed load falls back to a default-constructed set, so the value of a failed result is
    // not read.
    const MoneyIroningLevels levels = loaded ? loaded.Value() : MoneyIroningLevels{};
    // With a ScoreAmount of 10 and a moneySize of 3, sign 1 gives 30 and sign -1 gives -30. The
    // levels are captured by value because the returned function outlives these locals.
    const auto score = [levels](int sign) {
        return [levels, sign](std::size_t i) { return sign * levels.ScoreAmount * levels.Levels[i].moneySize; };
    };
    const std::string all = Testing::FirstLetters(levels.Levels.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MoneyIroning, .Letters = all, .Score = score(1),
         .Events = {{"HapticPlayed", Some, "kind", "Success"}}},
        {.Name = "Fail", .Type = MiniGameTypes::MoneyIroning, .Win = false, .Letters = all, .Score = score(-1),
         .Events = {{"HapticPlayed", Some, "kind", "Warning"}}},
        {.Name = "SameSeed", .Type = MiniGameTypes::MoneyIroning, .Letters = "abc", .Repeatable = true},
    };
});

} // namespace
