#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Testing::BinaryRun;

// The road through the real binary, host and screens: the bot presses the
// road button to win every authored level, and to lose, when the
// second-chance popup runs out by itself.
class CrossRoadRunTest : public ::testing::Test {
protected:
    BinaryRun Run{"road"};
};

TEST_F(CrossRoadRunTest, TheBotCrossesEveryAuthoredLevelUntouched) {
    ASSERT_EQ(Run.Play("--autoplay --levels 10 --level-order " + BinaryRun::BlockOrder("V", 10)), 0);
    const auto created = Run.Trace("MiniGameCreated");
    const auto completed = Run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 10u);
    ASSERT_EQ(created.size(), 10u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(created[i].value("kind", ""), "CrossRoad");
        EXPECT_EQ(created[i].value("miniGameLevel", -1), static_cast<int>(i));
        EXPECT_TRUE(completed[i].value("success", false));
        EXPECT_EQ(completed[i].value("score", -1), 0);
    }
    EXPECT_EQ(Run.Trace("CrossRoadDelivered").size(), 30u);
    EXPECT_TRUE(Run.Trace("CrossRoadShredded").empty());
    EXPECT_TRUE(Run.Trace("SecondChanceOffered").empty());
}

TEST_F(CrossRoadRunTest, PlayingToLoseFeedsTheCarsAndTheOfferRunsOut) {
    ASSERT_EQ(Run.Play("--autoplay=fail --levels 2 --level-order Va,Vh"), 0);
    const auto completed = Run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level.value("success", true));
    }
    EXPECT_EQ(Run.Trace("SecondChanceOffered").size(), 2u);
    // Five banknotes on Va leave three to lose, three on Vh one.
    EXPECT_EQ(Run.Trace("CrossRoadShredded").size(), 4u);
    EXPECT_TRUE(Run.Trace("CrossRoadDelivered").empty());
    EXPECT_FALSE(Run.Trace("HapticPlayed").empty());
}

} // namespace
