#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot wins every authored run; playing to lose runs into a shredder.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win",
         .Type = MiniGameTypes::MoneyRun,
         .Letters = Testing::FirstLetters(10),
         .Options = "--level-timeout 120",
         .Seed = 5,
         .Events = {{"MoneyRunDied", 0}},
         .Check =
             [](const Testing::BinaryRun&, const std::vector<Json>& completed) {
                 for (const Json& level : completed) {
                     EXPECT_GT(level["score"].get<int>(), 0);
                     EXPECT_EQ(level["score"].get<int>() % 30, 0);
                 }
             }},
        // A second-chance offer and a level-end popup per level.
        {.Name = "Fail", .Type = MiniGameTypes::MoneyRun, .Win = false, .Letters = "ae",
         .Options = "--level-timeout 120", .Seed = 5, .Events = {{"MoneyRunDied", 2}, {"PopupOpened", 4}}},
    };
});

} // namespace
