#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// Every SMS level is won by the bot and lost when it plays to lose.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::SMSMiniGame, .Letters = "abcdef", .Options = "--level-timeout 120",
         .Seed = 7, .Check = Testing::ScoresOnlyWhenWon()},
        {.Name = "Fail", .Type = MiniGameTypes::SMSMiniGame, .Win = false, .Letters = "abcdef",
         .Options = "--level-timeout 120", .Seed = 7, .Check = Testing::ScoresOnlyWhenWon()},
    };
});

} // namespace
