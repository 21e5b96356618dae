#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Three bundles shredded on every authored level; playing to lose misses six
// times and declines the second chance.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::ThrowBulkToShredder, .Letters = Testing::FirstLetters(10), .Seed = 7,
         .Score = [](std::size_t) { return 150; }, .Events = {{"ThrowBulkHit", 30}, {"HapticPlayed", Some}}},
        {.Name = "Fail", .Type = MiniGameTypes::ThrowBulkToShredder, .Win = false, .Letters = "bh", .Seed = 7,
         .Score = [](std::size_t) { return 0; }, .Events = {{"ThrowBulkMiss", 12}, {"SecondChanceOffered", 2}}},
    };
});

} // namespace
