/*
 * Registers two bot runs of the wobble money levels, one expected to win and one expected to fail,
 * with the same letters, seed and expected score. The level file is loaded inside the registered
 * callback, and a failed load gives an empty maze list instead of an error here.
 */
#include "../framework/KindRun.h"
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
    // Holds its own copy of the mazes because it outlives this callback; three bundles give 150.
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

} // namespace
