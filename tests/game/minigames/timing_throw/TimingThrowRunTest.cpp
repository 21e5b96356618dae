#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot throws on time on every authored level, or loses when told to and
// the second chance is declined.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::ThrowMoneyOnTime, .Letters = "abcdef", .Seed = 5,
         .Score = [](std::size_t) { return 75; }},
        {.Name = "Fail", .Type = MiniGameTypes::ThrowMoneyOnTime, .Win = false, .Letters = "ae", .Seed = 5,
         .Score = [](std::size_t) { return -60; }, .Events = {{"SecondChanceOffered", 2}}},
    };
});

} // namespace
