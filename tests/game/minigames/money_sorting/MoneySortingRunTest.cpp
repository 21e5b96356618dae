/*
 * Plays money-sorting levels in the real program with its bot and judges the run by the trace it
 * leaves. The fixture loads the shipped levels itself, so expected scores are worked out from the
 * same data. A test calls Run first and Trace afterwards, because the trace belongs to the run
 * just made.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Json;
using SortingMoneyMiniGame::MoneySortingLevels;

// Runs the real binary on money-sorting levels with the bot and reads the
// trace back.
class MoneySortingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = MoneySortingLevels::Load(MoneySortingLevels::DefaultFile(), SortingMoneyMiniGame::DeckNoteCount);
        ASSERT_TRUE(loaded) << loaded.ErrorMessage();
        Levels = loaded.Value();
    }

    // Builds the level order for as many levels as the shipped file holds, so a level added there
    // is played without a change here.
    std::string Order() const { return Testing::BinaryRun::BlockOrder("B", Levels.Levels.size()); }
    // Returns the program's result; the tests go on to the trace after a 0.
    int Run(const std::string& arguments) { return _run.Play(arguments); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

    MoneySortingLevels Levels;

private:
    Testing::BinaryRun _run{"sort"};
};

TEST_F(MoneySortingRunTest, TheBotSortsEveryShippedLevelRightOrWrong) {
    const int count = static_cast<int>(Levels.Levels.size());
    struct Case {
        const char* Autoplay;
        int Sign;
        const char* Haptic;
    };
    // The same levels are played twice, once with every note sorted right and once with every note
    // wrong. The sign turns the expected score around.
    for (const Case c : {Case{"--autoplay", 1, "Success"}, Case{"--autoplay=fail", -1, "Warning"}}) {
        SCOPED_TRACE(c.Autoplay);
        ASSERT_EQ(Run(fmt::format("{} --levels {} --level-order {}", c.Autoplay, count, Order())), 0);
        const auto completed = Trace("LevelSessionCompleted");
        // Must hold before the loop below, which indexes the list by level.
        ASSERT_EQ(completed.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(completed[i]["kind"], "MoneySorting");
            // Sorting cannot be lost: a wrong note only costs score.
            EXPECT_TRUE(completed[i]["success"].get<bool>());
            // Every note counts for the full amount. With 10 points a note and a deck of 3, the
            // bot ends on 30 when right and on -30 when wrong.
            EXPECT_EQ(completed[i]["score"].get<int>(),
                      c.Sign * Levels.ScoreAmount * Levels.Levels[static_cast<std::size_t>(i)].moneySize);
        }
        int haptics = 0;
        for (const Json& line : Trace("HapticPlayed")) {
            // A line without a kind reads as an empty string and is not counted, instead of
            // raising an error.
            haptics += line.value("kind", std::string()) == c.Haptic ? 1 : 0;
        }
        EXPECT_GT(haptics, 0);
    }
}

TEST_F(MoneySortingRunTest, TheSameSeedPlaysTheSameRun) {
    std::vector<std::string> runs;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Run("--autoplay --levels 3 --level-order Ba,Bb,Bc"), 0);
        std::string lines;
        // Joins the completion lines into one text, so that order, scores and all other fields are
        // compared at once.
        for (const Json& line : Trace("LevelSessionCompleted")) {
            lines += line.dump() + "\n";
        }
        runs.push_back(lines);
    }
    // Two runs without any completed level would be equal as well, so an empty result is ruled out
    // first.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
