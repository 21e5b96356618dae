#include "../framework/KindRun.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// Every shipped level through the host, the bot queuing pointer input only.
// A win scores the level; a declined second chance takes it back.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    auto loaded = AutomatShoppingMiniGame::AutomatShoppingLevels::Load(
        AutomatShoppingMiniGame::AutomatShoppingLevels::DefaultFile());
    const std::string all = Testing::FirstLetters(loaded ? loaded.Value().size() : 0);
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::AutomatShopping, .Letters = all, .Seed = 3,
         .Score = [](std::size_t) { return 100; }},
        {.Name = "Fail", .Type = MiniGameTypes::AutomatShopping, .Win = false, .Letters = all, .Seed = 3,
         .Score = [](std::size_t) { return -100; }},
    };
});

} // namespace
