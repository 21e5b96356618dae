/*
 * Plays the sack game in the real binary with the bot and judges the run by the trace events it
 * leaves behind. Each test starts one run, requires exit code 0, and then compares the completed
 * levels with the way the bot was told to play.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The pour through the real binary and host: the bot steers the sack by
// pointer input on every authored level, to win and to lose.
class FillTheSackRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 5); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"sack"};
};

TEST_F(FillTheSackRunTest, TheBotFillsTheSackOnEveryAuthoredLevel) {
    ASSERT_EQ(Run("--autoplay --levels 10 --level-order " + Testing::BinaryRun::BlockOrder("L", 10)), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 10u);
    for (const Json& level : completed) {
        SCOPED_TRACE(level.dump());
        EXPECT_EQ(level["kind"], "FillTheSack");
        EXPECT_TRUE(level["success"].get<bool>());
        EXPECT_GE(level["score"].get<int>(), 75);
    }
    for (const Json& result : Trace("FillTheSackResult")) {
        // Cross-multiplied form of caught / poured >= 5 / 6, which avoids integer division. For 60
        // poured, 50 caught gives 300 >= 300 and passes, while 49 gives 294 and fails.
        EXPECT_GE(6 * result["caught"].get<int>(), 5 * result["poured"].get<int>());
    }
    EXPECT_FALSE(Trace("HapticPlayed").empty());
}

TEST_F(FillTheSackRunTest, PlayingToLoseLeavesTheSackShortAndDeclinesTheSecondChance) {
    ASSERT_EQ(Run("--autoplay=fail --levels 2 --level-order Lb,Lf"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level["success"].get<bool>());
        // The same 75 is the lowest score accepted for a win above, so the two ranges do not
        // overlap.
        EXPECT_LT(level["score"].get<int>(), 75);
    }
    // One offer for each of the two lost levels; an offer that came back after being declined
    // would raise the count.
    EXPECT_EQ(Trace("SecondChanceOffered").size(), 2u);
}

} // namespace
