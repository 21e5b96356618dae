/*
 * Plays the shredder throw through the built program instead of a test scene. Each test starts one
 * run with command line arguments, requires exit code 0 and then judges the game by the events
 * read back from its trace. One run has the bot win on ten levels, the other has it lose on two.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The shredder throw through the real binary and host: the bot aims by
// pointer input on every authored level, to win and to lose.
class ThrowBulkToShredderRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 7); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"bulk"};
};

TEST_F(ThrowBulkToShredderRunTest, TheBotShredsThreeBundlesOnEveryAuthoredLevel) {
    ASSERT_EQ(Run("--autoplay --levels 10 --level-order " + Testing::BinaryRun::BlockOrder("J", 10)), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 10u);
    for (const Json& level : completed) {
        SCOPED_TRACE(level.dump());
        EXPECT_EQ(level["kind"], "ThrowBulkToShredder");
        EXPECT_TRUE(level["success"].get<bool>());
        EXPECT_EQ(level["score"].get<int>(), 150);
    }
    // Ten levels with three hits each. More would mean that a level went on after its target was
    // met.
    EXPECT_EQ(Trace("ThrowBulkHit").size(), 30u);
    EXPECT_FALSE(Trace("HapticPlayed").empty());
}

TEST_F(ThrowBulkToShredderRunTest, PlayingToLoseMissesSixTimesAndDeclinesTheSecondChance) {
    ASSERT_EQ(Run("--autoplay=fail --levels 2 --level-order Jb,Jh"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level["success"].get<bool>());
        EXPECT_EQ(level["score"].get<int>(), 0);
    }
    // Two levels with six misses each give 12, and each level makes a single offer. Since both
    // sessions complete as failures, the offers were not taken.
    EXPECT_EQ(Trace("ThrowBulkMiss").size(), 12u);
    EXPECT_EQ(Trace("SecondChanceOffered").size(), 2u);
}

} // namespace
