/*
 * Registers two bot runs over every authored pinata level, one told to win and one told to lose;
 * both expect the same score and some haptics, because the bot's aim cannot change the outcome.
 */
#include "../framework/KindRun.h"
#include "game/minigames/pinata/PinataLevels.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// A pinata cannot be lost: every authored level pays its hundred.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::Pinata::PinataLevels;
    auto loaded = PinataLevels::Load(PinataLevels::DefaultFile());
    // If the levels cannot be loaded, zero letters are asked for, so registering does not read a
    // missing value.
    const std::string all = Testing::FirstLetters(loaded ? loaded.Value().ScoreGoals.size() : 0);
    const auto score = [](std::size_t) { return 100; };
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::Pinata, .Letters = all, .Options = "--level-timeout 60", .Seed = 7,
         .Score = score, .Events = {{"HapticPlayed", Some}}},
        {.Name = "Fail", .Type = MiniGameTypes::Pinata, .Win = false, .Letters = all,
         .Options = "--level-timeout 60", .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
    };
});

} // namespace
