/*
 * Registers the money slap runs with the shared run harness: a winning run over all authored
 * levels and a losing run over two of them. Each entry gives the expected score per level and a
 * check that reads the MoneySlap trace to confirm which band every slap hit.
 */
#include "../framework/KindRun.h"
#include "game/minigames/money_slap/MoneySlapLevels.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// Two green slaps win every authored level; playing to lose misses twice.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    // Builds a check that every traced slap has the given key. The number of slaps is compared
    // too, unless Some is passed.
    const auto slapsAre = [](const char* key, int count) {
        return [key, count](const Testing::BinaryRun& run, const std::vector<Json>&) {
            const auto slaps = run.Trace("MoneySlap");
            if (count != Some) {
                EXPECT_EQ(slaps.size(), static_cast<std::size_t>(count));
            }
            for (const Json& slap : slaps) {
                EXPECT_EQ(slap["key"], key);
            }
        };
    };
    using GameMechBehaviours::MiniGames::MoneySlap::MoneySlapLevels;
    auto levels = MoneySlapLevels::Load(MoneySlapLevels::DefaultFile());
    // If the file fails to load this asks for no letters, so registration itself does not read a
    // missing value.
    const std::string all = Testing::FirstLetters(levels ? levels.Value().size() : 0);
    // The losing run covers two levels with two misses each, which gives the 4 red slaps.
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MoneySlap, .Letters = all, .Seed = 3,
         .Score = [](std::size_t) { return 120; }, .Events = {{"HapticPlayed", Some}}, .Check = slapsAre("Green", Some)},
        {.Name = "Fail", .Type = MiniGameTypes::MoneySlap, .Win = false, .Letters = "ae", .Seed = 3,
         .Score = [](std::size_t) { return -60; }, .Check = slapsAre("Red", 4)},
    };
});

} // namespace
