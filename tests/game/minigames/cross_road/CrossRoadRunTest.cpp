#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// The bot presses the road button to win every authored level, and to lose,
// when the second-chance popup runs out by itself. Five banknotes on Va
// leave three to lose, three on Vh one.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::CrossRoad, .Letters = Testing::FirstLetters(10),
         .Score = [](std::size_t) { return 0; },
         .Events = {{"CrossRoadDelivered", 30}, {"CrossRoadShredded", 0}, {"SecondChanceOffered", 0}}},
        {.Name = "Fail", .Type = MiniGameTypes::CrossRoad, .Win = false, .Letters = "ah",
         .Events = {{"SecondChanceOffered", 2}, {"CrossRoadShredded", 4}, {"CrossRoadDelivered", 0}, {"HapticPlayed", Some}}},
    };
});

} // namespace
