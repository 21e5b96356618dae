#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Money fishing cannot be lost: fifteen for every note of the authored levels.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    const auto score = [](std::size_t i) { return std::array{60, 75, 90, 105, 120}[i]; };
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MoneyFishing, .Letters = "abcde", .Options = "--level-timeout 60",
         .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
        {.Name = "Fail", .Type = MiniGameTypes::MoneyFishing, .Win = false, .Letters = "abcde",
         .Options = "--level-timeout 60", .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
    };
});

} // namespace
