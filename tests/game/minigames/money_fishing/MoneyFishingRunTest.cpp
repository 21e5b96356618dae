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
    const auto levels = loaded ? loaded.Value().Levels : decltype(loaded.Value().Levels){};
    const auto score = [levels](std::size_t i) { return 15 * static_cast<int>(levels[i].Notes.size()); };
    const std::string all = Testing::FirstLetters(levels.size());
    return std::vector<KindRun>{
        {.Name = "Win", .Type = MiniGameTypes::MoneyFishing, .Letters = all, .Options = "--level-timeout 60",
         .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
        {.Name = "Fail", .Type = MiniGameTypes::MoneyFishing, .Win = false, .Letters = all,
         .Options = "--level-timeout 60", .Seed = 7, .Score = score, .Events = {{"HapticPlayed", Some}}},
    };
});

// The human-like finger's first press once slipped off the rod's grip; the
// bot dragged on with nothing in hand and the pond never emptied.
TEST(MoneyFishingHumanRunTest, AFingerThatMissedTheRodTakesItAgain) {
    Testing::BinaryRun binary{"fishing-human"};
    ASSERT_EQ(binary.Play("--autoplay=human --levels 1 --level-order Wa --level-timeout 120", 17), 0);
    const auto completed = binary.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0]["success"].get<bool>());
    EXPECT_TRUE(binary.Trace("SoftLock").empty());
}

} // namespace
