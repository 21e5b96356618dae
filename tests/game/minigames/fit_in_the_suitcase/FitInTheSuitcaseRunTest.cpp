/*
 * Runs the game binary with its bot and judges the run by the events it wrote to its trace. Each
 * test plays first, checks the exit code, and then reads the completed levels and the animation or
 * haptic events. The expected scores and counts of the first test come from the same level file
 * the game plays, so added levels are covered without changing numbers here.
 */
#include "BinaryRun.h"
#include "engine/json/Json.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLevels.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Engine::Json;
using FitInTheSuitcaseMiniGame::FitInTheSuitcaseLevels;

// The suitcase through the real binary and host: the bot packs every
// authored level by pointer input. Nothing can be lost, so playing to fail
// it drops each item on a wrong slot first and still packs the level.
class FitInTheSuitcaseRunTest : public ::testing::Test {
protected:
    Testing::BinaryRun _run{"suitcase"};
};

TEST_F(FitInTheSuitcaseRunTest, TheBotPacksEveryAuthoredLevel) {
    auto levels = FitInTheSuitcaseLevels::Load(FitInTheSuitcaseLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const std::size_t count = levels.Value().size();
    // Level ids such as Ca and Cb carry one letter after the block's C, which leaves room for 26.
    ASSERT_LE(count, 26u);
    ASSERT_EQ(_run.Play(fmt::format("--autoplay --levels {} --level-timeout 60 --level-order {}", count,
                                    Testing::BinaryRun::BlockOrder("C", count))),
              0);
    const auto completed = _run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), count);
    // Entry i of the trace belongs to level i of the file, because the levels are played in block
    // order. The size check above keeps the index in range.
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(completed[i]["kind"], "SuitCaseInPlacement");
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        // Ten points an item: the first level lists five and gives 50.
        EXPECT_EQ(completed[i]["score"].get<int>(), 10 * static_cast<int>(levels.Value()[i].Items.size()));
    }
    // Each item settles once, and each suitcase shuts once.
    std::size_t items = 0;
    for (const auto& level : levels.Value()) {
        items += level.Items.size();
    }
    const auto triggers = _run.Trace("AnimatorTrigger");
    const auto count_of = [&](const std::string& objectPrefix, const char* trigger) {
        // rfind with position 0 can match only at the start of the name, so this tests for a
        // prefix and takes in objects with any ending.
        return static_cast<std::size_t>(std::count_if(triggers.begin(), triggers.end(), [&](const Json& t) {
            return t["trigger"] == trigger && t["object"].get<std::string>().rfind(objectPrefix, 0) == 0;
        }));
    };
    EXPECT_EQ(count_of("Item", "Place"), items);
    EXPECT_EQ(count_of("Item", "Appear"), items);
    EXPECT_EQ(count_of("Suitcase", "Enter"), count);
    EXPECT_EQ(count_of("Suitcase", "Exit"), count);
}

TEST_F(FitInTheSuitcaseRunTest, PlayingToFailMissesEachItemOnceAndStillPacks) {
    ASSERT_EQ(_run.Play("--autoplay=fail --levels 2 --level-timeout 60 --level-order Ca,Cb"), 0);
    const auto completed = _run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 2u);
    // Levels of five and seven items give 50 and 70, the same as without misses, so a wrong drop
    // costs no points.
    EXPECT_EQ(completed[0]["score"].get<int>(), 50);
    EXPECT_EQ(completed[1]["score"].get<int>(), 70);
    for (const Json& level : completed) {
        EXPECT_TRUE(level["success"].get<bool>());
    }
    const auto haptics = _run.Trace("HapticPlayed");
    const auto failures = std::count_if(haptics.begin(), haptics.end(), [](const Json& h) { return h["kind"] == "Failure"; });
    EXPECT_EQ(failures, 12) << "one wrong drop for each of the twelve items";
}

} // namespace
