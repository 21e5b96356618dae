/*
 * Plays slap levels through BinaryRun with the bot at the controls and judges them by the traced
 * events, first to win and then to lose. A run is played first and its events are read afterwards,
 * one for each completed level and one for each slap.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The duel through the real binary and host: the bot plays the block's
// levels by pointer input, to win and to lose.
class MoneySlapRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 3); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"slap"};
};

TEST_F(MoneySlapRunTest, TheBotWinsEveryAuthoredLevelWithTwoGreenSlaps) {
    ASSERT_EQ(Run("--autoplay --levels 6 --level-order Ta,Tb,Tc,Td,Te,Tf"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    // The count is asserted before the loop, so a run that stops early fails here and not by
    // checking fewer levels.
    ASSERT_EQ(completed.size(), 6u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MoneySlap");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        // Two greens at 60 points each give 120; a yellow among them would show as a lower score.
        EXPECT_EQ(completed[i]["score"].get<int>(), 120);
    }
    for (const Json& slap : Trace("MoneySlap")) {
        EXPECT_EQ(slap["key"], "Green");
    }
    EXPECT_FALSE(Trace("HapticPlayed").empty());
}

TEST_F(MoneySlapRunTest, PlayingToLoseMissesTwiceAndTheLevelFails) {
    ASSERT_EQ(Run("--autoplay=fail --levels 2 --level-order Ta,Te"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    for (const Json& level : completed) {
        EXPECT_FALSE(level["success"].get<bool>());
        // A miss costs 30 points and two of them empty the hearts, so a lost level ends at -60.
        EXPECT_EQ(level["score"].get<int>(), -60);
    }
    const auto slaps = Trace("MoneySlap");
    // Two levels with two misses each make four slaps. More would mean that a level went on after
    // the hearts were gone.
    ASSERT_EQ(slaps.size(), 4u);
    for (const Json& slap : slaps) {
        EXPECT_EQ(slap["key"], "Red");
    }
}

} // namespace
