#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Testing::BinaryRun;

// The shell game through the real binary, host and screens: the bot
// follows the money to win every authored level, and picks another
// suitcase to lose, when the second-try popup runs out by itself.
class MoneyCupRunTest : public ::testing::Test {
protected:
    BinaryRun Run{"cup"};
};

TEST_F(MoneyCupRunTest, TheBotFindsTheMoneyOnEveryAuthoredLevel) {
    ASSERT_EQ(Run.Play("--autoplay --levels 10 --level-order " + BinaryRun::BlockOrder("X", 10)), 0);
    const auto created = Run.Trace("MiniGameCreated");
    const auto completed = Run.Trace("LevelSessionCompleted");
    ASSERT_EQ(created.size(), 10u);
    ASSERT_EQ(completed.size(), 10u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(created[i].value("kind", ""), "CupMoney");
        EXPECT_EQ(created[i].value("miniGameLevel", -1), static_cast<int>(i));
        EXPECT_TRUE(completed[i].value("success", false));
        EXPECT_EQ(completed[i].value("score", 0), 100);
    }
    const auto picks = Run.Trace("MoneyCupPicked");
    ASSERT_EQ(picks.size(), 10u);
    for (const Json& pick : picks) {
        EXPECT_TRUE(pick.value("right", false));
    }
}

TEST_F(MoneyCupRunTest, AWrongPickCostsFiftyAndTheDeclinedOfferFails) {
    ASSERT_EQ(Run.Play("--autoplay=fail --levels 2 --level-order Xa,Xj"), 0);
    const auto completed = Run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level.value("success", true));
        EXPECT_EQ(level.value("score", 0), -50);
    }
    EXPECT_EQ(Run.Trace("SecondChanceOffered").size(), 2u);
    EXPECT_EQ(Run.Trace("MoneyCupPicked").size(), 2u) << "one pick per try";
}

} // namespace
