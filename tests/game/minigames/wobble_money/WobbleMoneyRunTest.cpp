#include "../framework/KindRun.h"
#include "BinaryRun.h"
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot collects every bundle and gets out; there is no way to lose the maze.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::WobbleMoney::WobbleMoneyLevels;
    using GameMechBehaviours::MiniGames::WobbleMoney::WobbleMoneyMaze;
    auto loaded = WobbleMoneyLevels::Load(WobbleMoneyLevels::DefaultFile());
    const auto mazes = loaded ? loaded.Value() : std::remove_cvref_t<decltype(loaded.Value())>{};
    const auto score = [mazes](std::size_t i) {
        return 50 * static_cast<int>(mazes[i].FindAll(&WobbleMoneyMaze::IsMoney).size());
    };
    const std::string all = Testing::FirstLetters(mazes.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::WobbleMoney, .Letters = all, .Options = "--level-timeout 60", .Seed = 7,
         .Score = score},
        {.Name = "Fail", .Type = MiniGameTypes::WobbleMoney, .Win = false, .Letters = all,
         .Options = "--level-timeout 60", .Seed = 7, .Score = score},
    };
});

// The human-like finger once stopped the character a hair short of a
// corner of this maze and then rested there for good: the character only
// walks while the finger moves, so the bot has to go after it.
TEST(WobbleMoneyHumanRunTest, ACharacterLeftShortOfTheFingerIsWalkedOn) {
    Testing::BinaryRun binary{"wobble-human"};
    ASSERT_EQ(binary.Play("--autoplay=human --levels 1 --level-order Rh --level-timeout 120", 14), 0);
    const auto completed = binary.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0]["success"].get<bool>());
    EXPECT_TRUE(binary.Trace("SoftLock").empty());
}

} // namespace
