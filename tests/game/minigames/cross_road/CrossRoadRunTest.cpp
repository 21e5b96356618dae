#include "../framework/KindRun.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using Managers::MiniGameTypes;
using Testing::KindRun;
using Testing::Some;

// The bot presses the road button to win every authored level, and to lose,
// when the second-chance popup runs out by itself. Three banknotes in the
// suitcase win, so losing a level shreds all but two of its banknotes.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using GameMechBehaviours::MiniGames::CrossRoad::CrossRoadLevels;
    auto loaded = CrossRoadLevels::Load(CrossRoadLevels::DefaultFile());
    const auto levels = loaded ? loaded.Value() : std::remove_cvref_t<decltype(loaded.Value())>{};
    const int count = static_cast<int>(levels.size());
    const std::string all = Testing::FirstLetters(levels.size());
    // The first level and the last, the most crowded road.
    const std::string fail = all.empty() ? "" : std::string{all.front(), all.back()};
    const int shredded = levels.empty() ? 0 : levels.front().Moneys - 2 + levels.back().Moneys - 2;
    return std::vector<KindRun>{
        // Not yet at 10 frames a second: on the tenth road (three rows of
        // cars in a row) the bot's planner, which asks for a whole frame of
        // slack each side of a hop, finds no way across at 15 frames a second
        // or fewer.
        {.Name = "Win", .Type = MiniGameTypes::CrossRoad, .Letters = all,
         .Score = [](std::size_t) { return 0; },
         .Events = {{"CrossRoadDelivered", 3 * count}, {"CrossRoadShredded", 0}, {"SecondChanceOffered", 0}},
         .FewestFramesASecond = 20},
        {.Name = "Fail", .Type = MiniGameTypes::CrossRoad, .Win = false, .Letters = fail,
         .Events = {{"SecondChanceOffered", 2}, {"CrossRoadShredded", shredded}, {"CrossRoadDelivered", 0}, {"HapticPlayed", Some}}},
    };
});

} // namespace
