#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot pulls the right pins on every level; playing to lose loses all but
// the first, which only teaches the pull.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::Pin, .Letters = "abcde", .Options = "--level-timeout 120", .Seed = 7,
         .Check = Testing::ScoresOnlyWhenWon()},
        {.Name = "Fail", .Type = MiniGameTypes::Pin, .Win = false, .Letters = "abcde", .Options = "--level-timeout 120",
         .Seed = 7, .Won = [](std::size_t i) { return i == 0; }, .Check = Testing::ScoresOnlyWhenWon()},
    };
});

} // namespace
