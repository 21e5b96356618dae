/*
 * Registers a winning and a failing bot run of the merge-money kind, both checked against scores
 * worked out from the authored level file. A level is worth fifteen for each of its stages, so a
 * level of four stages must end on sixty. The levels are read once, at registration, and copied
 * into the scoring lambda.
 */
#include "../framework/KindRun.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// The bot fills the suitcase on the block's levels; the table cannot be lost,
// so playing to fail still fills it.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using MergeMoneyMiniGame::MergeMoneyLevels;
    auto loaded = MergeMoneyLevels::Load(MergeMoneyLevels::DefaultFile());
    // A file that did not load gives an empty list, and stagesOf answers 0 for an index past the
    // end.
    const auto levels = loaded ? loaded.Value().Levels : decltype(loaded.Value().Levels){};
    const auto stagesOf = [levels](std::size_t level) {
        return level < levels.size() ? static_cast<int>(levels[level].StagesInLevel.size()) : 0;
    };
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MergeMoney, .Letters = Testing::FirstLetters(10),
         .Options = "--level-timeout 120", .Seed = 5, .Score = [stagesOf](std::size_t i) { return 15 * stagesOf(i); },
         .Events = {{"HapticPlayed", Some}}},
        {.Name = "Fail",
         .Type = MiniGameTypes::MergeMoney,
         .Win = false,
         .Letters = "aj",
         .Options = "--level-timeout 120",
         .Seed = 5,
         .Check =
             [stagesOf](const Testing::BinaryRun&, const std::vector<Json>& completed) {
                 // Checked first, because the next line reads the second entry. The letters "aj"
                 // play the first and the tenth level, hence index 9.
                 ASSERT_EQ(completed.size(), 2u);
                 EXPECT_EQ(completed[1]["score"].get<int>(), 15 * stagesOf(9));
             }},
    };
});

} // namespace
