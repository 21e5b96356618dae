/*
 * Registers the money slicing runs with the shared run harness: a winning run over three levels
 * and a losing run over one. Expected scores are worked out from the authored note counts.
 */
#include "../framework/KindRun.h"
#include "game/minigames/money_slicing/MoneySlicingLevels.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot cuts every note on a seam; playing to lose ruins the notes, but
// the level still ends well.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::MoneySlicing::MoneySlicingLevels;
    auto loaded = MoneySlicingLevels::Load(MoneySlicingLevels::DefaultFile());
    // Falls back to an empty list if loading fails, so registration goes through and at() throws
    // only when a score is asked for.
    const auto levels = loaded ? loaded.Value() : std::remove_cvref_t<decltype(loaded.Value())>{};
    // Ten points a note, so nine notes give 90. The list is captured by value because the score
    // function is called after this block has returned.
    const auto cleanCuts = [levels](std::size_t i) { return 10 * levels.at(i).TargetMoneyCount; };
    return std::vector<KindRun>{
        {.Name = "Win",
         .Type = MiniGameTypes::MoneySlicing,
         .Letters = "abc",
         .Seed = 3,
         .Score = cleanCuts,
         .Check =
             [](const Testing::BinaryRun& run, const std::vector<Json>&) {
                 // The score alone would not show which cut went wrong, so every traced cut is
                 // checked.
                 for (const Json& cut : run.Trace("MoneySlicingCut")) {
                     EXPECT_TRUE(cut["clean"].get<bool>());
                 }
             }},
        {.Name = "Fail", .Type = MiniGameTypes::MoneySlicing, .Win = false, .Letters = "a", .Seed = 3,
         .Score = [levels](std::size_t) { return -10 * levels.at(0).TargetMoneyCount; }},
    };
});

} // namespace
