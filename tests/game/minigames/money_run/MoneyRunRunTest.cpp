/*
 * Plays the runner game through BinaryRun from command-line arguments, then judges it by the
 * events the run traced. A run has to come before its trace queries, and after a second run they
 * answer for that run alone, so ten completed levels become two.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The run through the real binary and host: the bot drags the runner
// through every authored run to win, and into a shredder to lose.
class MoneyRunRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 5); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"run"};
};

TEST_F(MoneyRunRunTest, TheBotWinsEveryAuthoredRunAndPlayingToLoseFails) {
    ASSERT_EQ(Run("--autoplay --levels 10 --level-timeout 120 --level-order " + Testing::BinaryRun::BlockOrder("Q", 10)), 0);
    auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 10u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MoneyRun");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_GT(completed[i]["score"].get<int>(), 0);
        // One bundle of money pays 30, so a score with a remainder would mean points from
        // something else; three bundles, for example, give 90.
        EXPECT_EQ(completed[i]["score"].get<int>() % 30, 0);
    }
    EXPECT_TRUE(Trace("MoneyRunDied").empty());

    ASSERT_EQ(Run("--autoplay=fail --levels 2 --level-timeout 120 --level-order Qa,Qe"), 0);
    completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level["success"].get<bool>());
    }
    EXPECT_EQ(Trace("MoneyRunDied").size(), 2u);
    // Two levels with two popups each make four.
    EXPECT_EQ(Trace("PopupOpened").size(), 4u) << "a second-chance offer and a level-end popup per level";
}

} // namespace
