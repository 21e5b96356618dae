#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot finds the money on every authored level; a wrong pick costs fifty
// and the declined offer fails the level.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win",
         .Type = MiniGameTypes::CupMoney,
         .Letters = Testing::FirstLetters(10),
         .Score = [](std::size_t) { return 100; },
         .Events = {{"MoneyCupPicked", 10}},
         .Check =
             [](const Testing::BinaryRun& run, const std::vector<Json>&) {
                 for (const Json& pick : run.Trace("MoneyCupPicked")) {
                     EXPECT_TRUE(pick.value("right", false));
                 }
             }},
        // One pick per try.
        {.Name = "Fail", .Type = MiniGameTypes::CupMoney, .Win = false, .Letters = "aj",
         .Score = [](std::size_t) { return -50; }, .Events = {{"SecondChanceOffered", 2}, {"MoneyCupPicked", 2}}},
    };
});

} // namespace
