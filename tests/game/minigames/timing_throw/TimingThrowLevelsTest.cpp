/*
 * Loads the shipped level file and checks that no level has a wider green zone than the one before
 * it.
 */
#include "game/minigames/framework/TimingBarLevels.h"
#include "game/minigames/timing_throw/TimingThrowTemplate.h"

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MiniGames::TimingBarLevels;

TEST(TimingThrowLevelsTest, ShippedLevelsLoadAndGrowHarder) {
    const auto loaded = TimingBarLevels::Load(TimingThrowMoney::LevelFile());
    ASSERT_TRUE(loaded.IsOk()) << loaded.ErrorMessage();
    const auto& levels = loaded.Value();
    ASSERT_GE(levels.size(), 5u);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        for (int width = 0; width < TimingBarLevels::RequiredPercentages; ++width) {
            EXPECT_LE(levels[i].BarPercentages[width], levels[i - 1].BarPercentages[width]);
        }
        // Later widths may repeat those of the level before, but the first must shrink: 40 after
        // 40 passes above and fails here.
        EXPECT_LT(levels[i].BarPercentages[0], levels[i - 1].BarPercentages[0]);
    }
}

} // namespace
