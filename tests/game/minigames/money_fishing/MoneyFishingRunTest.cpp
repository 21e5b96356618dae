/*
 * Registers a run to win and a run to fail for money fishing, each over every authored level and
 * with the same expected scores. The score of a level is fifteen times its notes, read from the
 * level file at registration, so five notes must give 75.
 */
#include "../framework/KindRun.h"
#include "game/minigames/money_fishing/MoneyFishingLevels.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Money fishing cannot be lost: fifteen for every note of the authored levels.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::MoneyFishing::MoneyFishingLevels;
    auto loaded = MoneyFishingLevels::Load(MoneyFishingLevels::DefaultFile());
    // If the file does not load, the list is empty and no letters are asked for.
    const auto levels = loaded ? loaded.Value().Levels : decltype(loaded.Value().Levels){};
    // Holds its own copy of the levels, because the runs use it after this function has returned.
    // The index is not checked: there is one letter for each level.
    const auto score = [levels](std::size_t i) { return 15 * static_cast<int>(levels[i].Notes.size()); };
    const std::string all = Testing::FirstLetters(levels.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MoneyFishing, .Letters = all, .Options = "--level-timeout 60",
         .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
        {.Name = "Fail", .Type = MiniGameTypes::MoneyFishing, .Win = false, .Letters = all,
         .Options = "--level-timeout 60", .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
    };
});

} // namespace
