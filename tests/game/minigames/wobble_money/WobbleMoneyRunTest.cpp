#include "BinaryRun.h"
#include "engine/json/Json.h"
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using GameMechBehaviours::MiniGames::WobbleMoney::WobbleMoneyLevels;
using GameMechBehaviours::MiniGames::WobbleMoney::WobbleMoneyMaze;

// Every authored maze through the real binary, host and physics: the bot
// drags the character by pointer input over every bundle to the exit; in
// the losing mode it first walks into a wall and lets go.
class WobbleMoneyRunTest : public ::testing::TestWithParam<const char*> {
protected:
    int Run(const std::string& arguments) { return _run.Play(arguments, 7); }
    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

private:
    Testing::BinaryRun _run{"wobble"};
};

TEST_P(WobbleMoneyRunTest, TheBotCollectsEveryBundleAndGetsOut) {
    auto mazes = WobbleMoneyLevels::Load(WobbleMoneyLevels::DefaultFile());
    ASSERT_TRUE(mazes) << mazes.ErrorMessage();
    const std::size_t count = mazes.Value().size();
    ASSERT_EQ(Run(fmt::format("--autoplay={} --levels {} --level-timeout 60 --level-order {}", GetParam(), count,
                              Testing::BinaryRun::BlockOrder("R", count))),
              0);

    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const int bundles = static_cast<int>(mazes.Value()[i].FindAll(&WobbleMoneyMaze::IsMoney).size());
        EXPECT_EQ(completed[i]["kind"], "WobbleMoney");
        // There is no way to lose the maze.
        EXPECT_TRUE(completed[i]["success"].get<bool>());
        EXPECT_EQ(completed[i]["score"].get<int>(), 50 * bundles);
    }
    EXPECT_TRUE(Trace("SoftLock").empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, WobbleMoneyRunTest, ::testing::Values("win", "fail"));

} // namespace
