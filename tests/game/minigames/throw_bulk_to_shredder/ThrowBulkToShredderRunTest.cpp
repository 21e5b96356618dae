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
        // A wad flies 0.9 a frame at ten frames a second, three times the
        // depth of the shredder's mouth: it must still be caught on its way.
        {.Name = "WinAt10Hz", .Type = MiniGameTypes::ThrowBulkToShredder, .Letters = "aceg", .Options = "--frame-time 0.1",
         .Seed = 7, .Score = [](std::size_t) { return 150; }, .Events = {{"ThrowBulkHit", 12}, {"ThrowBulkMiss", 0}},
         .FewestFramesASecond = 60},
        {.Name = "Fail", .Type = MiniGameTypes::ThrowBulkToShredder, .Win = false, .Letters = "bh", .Seed = 7,
         .Score = [](std::size_t) { return 0; }, .Events = {{"ThrowBulkMiss", 12}, {"SecondChanceOffered", 2}}},
    };
});

} // namespace
