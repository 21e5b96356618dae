/*
 * Registers a winning and a losing run over the levels of the default level file and works out the
 * score expected of each level from that same list; if the file can't be loaded, the list is
 * empty.
 */
#include "../framework/KindRun.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// Find the odd cannot be lost: a missed layer only costs its score.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::FindTheOdd::FindTheOddLevelList;
    auto loaded = FindTheOddLevelList::Load(FindTheOddLevelList::DefaultFile());
    const FindTheOddLevelList list = loaded ? loaded.Value() : FindTheOddLevelList{};
    // The sign is 1 or -1: at 20 points, three layers give 60 or -60.
    const auto score = [list](int sign) {
        return [list, sign](std::size_t i) {
            return sign * list.ScoreAmount * static_cast<int>(list.Levels[i].layersList.size());
        };
    };
    const std::string all = Testing::FirstLetters(list.Levels.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::FindTheOdd, .Letters = all, .Seed = 3, .Score = score(1)},
        {.Name = "Fail", .Type = MiniGameTypes::FindTheOdd, .Win = false, .Letters = all, .Seed = 3, .Score = score(-1)},
    };
});

} // namespace
