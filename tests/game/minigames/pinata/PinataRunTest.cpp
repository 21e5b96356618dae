#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// A pinata cannot be lost: every authored level pays its hundred.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    const auto score = [](std::size_t) { return 100; };
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::Pinata, .Letters = "abcdef", .Options = "--level-timeout 60", .Seed = 7,
         .Score = score, .Events = {{"HapticPlayed", Some}}},
        {.Name = "Fail", .Type = MiniGameTypes::Pinata, .Win = false, .Letters = "abcdef",
         .Options = "--level-timeout 60", .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
    };
});

} // namespace
