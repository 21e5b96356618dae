/*
 * Registers a winning and a losing bot run over the shipped bank levels, with the letters taken
 * from the number of levels loaded.
 */
#include "../framework/KindRun.h"
#include "game/minigames/sort_in_bank/SortInBankLevel.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// Every shipped level, sorted by the bot; it cannot be lost.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    auto loaded = SortInBankMiniGame::SortInBankLevels::Load(SortInBankMiniGame::SortInBankLevels::DefaultFile());
    // A failed load gives zero letters instead of reading a missing value.
    const std::string all = Testing::FirstLetters(loaded ? loaded.Value().size() : 0);
    // Both runs share this flat 100, whatever argument the function is given.
    const auto score = [](std::size_t) { return 100; };
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::SortInBank, .Letters = all, .Seed = 3, .Score = score},
        {.Name = "Fail", .Type = MiniGameTypes::SortInBank, .Win = false, .Letters = all, .Seed = 3, .Score = score},
    };
});

} // namespace
