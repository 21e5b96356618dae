/*
 * Plays slicing levels through BinaryRun with the bot and reads the outcome from the traced
 * events. Clean play must earn the full score, while ruined notes cost points but still let the
 * level succeed.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// The belt through the real binary and host: the bot plays the block's
// first levels by pointer input.
class MoneySlicingRunTest : public ::testing::Test {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 3); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"slicing"};
};

TEST_F(MoneySlicingRunTest, TheBotCutsEveryNoteOnASeam) {
    ASSERT_EQ(Run("--autoplay --levels 3 --level-order Ga,Gb,Gc"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 3u);
    // The note count of each level in the order played. A clean cut pays 10, so the scores must be
    // 90, 120 and 150.
    const int notes[] = {9, 12, 15};
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "MoneySlicing");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 10 * notes[i]);
    }
    for (const Json& cut : Trace("MoneySlicingCut")) {
        EXPECT_TRUE(cut["clean"].get<bool>());
    }
}

TEST_F(MoneySlicingRunTest, PlayingToLoseRuinsTheNotesButTheLevelStillEnds) {
    ASSERT_EQ(Run("--autoplay=fail --levels 1 --level-order Ga"), 0);
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0]["success"].get<bool>());
    // All nine notes are ruined at -10 each. Success stays true because the level ends when its
    // notes are used up, whatever the score.
    EXPECT_EQ(completed[0]["score"].get<int>(), -90);
}

} // namespace
