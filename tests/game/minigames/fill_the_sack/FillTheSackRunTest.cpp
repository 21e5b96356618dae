/*
 * Registers a winning and a losing run of this kind during static initialisation, so linking the
 * file in is enough and no test body is needed here. Each run lists the events it expects and a
 * check on the completed levels; a score of 75 divides the two outcomes.
 */
#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// The bot steers the sack by pointer input on every authored level, to win
// and to lose.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win",
         .Type = MiniGameTypes::FillTheSack,
         .Letters = Testing::FirstLetters(10),
         .Seed = 5,
         .Events = {{"HapticPlayed", Some}},
         .Check =
             [](const Testing::BinaryRun& run, const std::vector<Json>& completed) {
                 for (const Json& level : completed) {
                     EXPECT_GE(level["score"].get<int>(), 75) << level.dump();
                 }
                 for (const Json& result : run.Trace("FillTheSackResult")) {
                     // Compares caught with five sixths of poured without dividing, so nothing is
                     // rounded: 50 of 60 gives 300 against 300 and passes, while 49 gives 294 and
                     // does not.
                     EXPECT_GE(6 * result["caught"].get<int>(), 5 * result["poured"].get<int>());
                 }
             }},
        {.Name = "Fail",
         .Type = MiniGameTypes::FillTheSack,
         .Win = false,
         .Letters = "bf",
         .Seed = 5,
         .Events = {{"SecondChanceOffered", 2}},
         .Check =
             [](const Testing::BinaryRun&, const std::vector<Json>& completed) {
                 // Both letters are lost levels, matching the two second chances expected above,
                 // and each must stay under the score that every won level reaches.
                 for (const Json& level : completed) {
                     EXPECT_LT(level["score"].get<int>(), 75);
                 }
             }},
    };
});

} // namespace
