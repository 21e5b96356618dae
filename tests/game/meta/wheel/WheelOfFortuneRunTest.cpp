#include "../../minigames/framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot spins the free spins, then watches the video for the mega spin, or
// declines it; every level pays its spins. Whether the ad network has a video
// ready again for a later level is its own business; the first level's mega
// spin is always there.
std::function<void(const Testing::BinaryRun&, const std::vector<Json>&)> PaysItsSpins(std::size_t fewestMegaSpins,
                                                                                      std::size_t mostMegaSpins) {
    return [=](const Testing::BinaryRun& run, const std::vector<Json>& completed) {
        for (const Json& level : completed) {
            EXPECT_GT(level["score"].get<int>(), 0);
        }
        EXPECT_EQ(Testing::CountWhere(run, "WheelSpin", "wheel", "Soft"), 3 * completed.size());
        const std::size_t mega = Testing::CountWhere(run, "WheelSpin", "wheel", "Mega");
        EXPECT_GE(mega, fewestMegaSpins);
        EXPECT_LE(mega, mostMegaSpins);
        int paid = 0;
        for (const Json& scored : run.Trace("Scored")) {
            EXPECT_GT(scored["change"].get<int>(), 0);
            paid += scored["change"].get<int>();
        }
        int levels = 0;
        for (const Json& level : completed) {
            levels += level["score"].get<int>();
        }
        EXPECT_EQ(paid, levels) << "every award reached the level's score";
    };
}

[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::WheelOfFortune, .Letters = "abc", .Options = "--level-timeout 120",
         .Seed = 7, .Check = PaysItsSpins(1, 3)},
        {.Name = "Fail", .Type = MiniGameTypes::WheelOfFortune, .Win = false, .Letters = "ab",
         .Options = "--level-timeout 120", .Seed = 7, .Check = PaysItsSpins(0, 0)},
    };
});

} // namespace
