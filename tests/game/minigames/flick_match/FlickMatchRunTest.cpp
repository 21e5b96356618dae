#include "../framework/KindRun.h"
#include "game/minigames/flick_match/FlickMatchTemplate.h"
#include "game/minigames/framework/TimingBarLevels.h"

#include <gtest/gtest.h>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot burns the fake notes of every authored level, or loses when told
// to and the second chance is declined.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::TimingBarLevels;
    namespace FlickMatch = GameMechBehaviours::MiniGames::FlickMatch;
    auto loaded = TimingBarLevels::Load(FlickMatch::LevelFile(), {.Fewest = 1, .Most = FlickMatch::MaxMatches});
    const std::string all = Testing::FirstLetters(loaded ? loaded.Value().size() : 0);
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::FlickMatch, .Letters = all, .Seed = 5,
         .Score = [](std::size_t) { return 50; }},
        {.Name = "Fail", .Type = MiniGameTypes::FlickMatch, .Win = false, .Letters = "ae", .Seed = 5,
         .Score = [](std::size_t) { return 0; }, .Events = {{"SecondChanceOffered", 2}}},
    };
});

} // namespace
