/*
 * Runs the game as a whole program, asserts the exit code first and then judges the run by the
 * events left in its trace. Expected scores are worked out from the authored level file instead of
 * being written down, so a level that gains a stage still matches. One run wins on purpose and the
 * other is told to fail, and both have to end in success.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using MergeMoneyMiniGame::MergeMoneyLevels;

// The table through the real binary and host: the bot plays the block's
// levels by pointer input, each suitcase stage worth 15.
class MergeMoneyRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 5); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

    // Reads the level file afresh and counts one level's stages. A failed load is recorded and
    // gives 0, while a level past the end makes at() throw.
    static int StagesOf(std::size_t level) {
        auto levels = MergeMoneyLevels::Load(MergeMoneyLevels::DefaultFile());
        EXPECT_TRUE(levels) << levels.ErrorMessage();
        return levels ? static_cast<int>(levels.Value().Levels.at(level).StagesInLevel.size()) : 0;
    }

private:
    Testing::BinaryRun _run{"merge-money"};
};

TEST_F(MergeMoneyRunTest, TheBotFillsTheSuitcaseOnTheBlocksLevels) {
    ASSERT_EQ(Run("--autoplay --level-timeout 120 --levels 10 --level-order " + Testing::BinaryRun::BlockOrder("U", 10)), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 10u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MergeMoney");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        // The block is played from its first level, so the position in the trace is also the
        // level's index in the file.
        EXPECT_EQ(completed[i]["score"].get<int>(), 15 * StagesOf(i));
    }
    EXPECT_FALSE(Trace("HapticPlayed").empty());
}

TEST_F(MergeMoneyRunTest, PlayingToFailStillFillsTheSuitcaseSinceTheTableCannotBeLost) {
    ASSERT_EQ(Run("--autoplay=fail --level-timeout 120 --levels 2 --level-order Ua,Uj"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_TRUE(completed[0]["success"].get<bool>());
    EXPECT_TRUE(completed[1]["success"].get<bool>());
    // Uj carries the tenth letter, hence index 9.
    EXPECT_EQ(completed[1]["score"].get<int>(), 15 * StagesOf(9));
}

} // namespace
