/*
 * Checks the amounts the wheels pay and the number of free spins a level grants. The authored file
 * goes through Load, faulty texts go to Parse together with a file name that must head each
 * message, and the remote turn count is set in GameConfig and read back through the manager.
 */
#include "../../minigames/framework/LevelFileRefusals.h"
#include "game/core/GameConfig.h"
#include "game/meta/wheel/WheelOfFortuneLevels.h"
#include "game/meta/wheel/WheelOfFortuneManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MetaGames::Wheel::WheelOfFortuneLevels;
using GameMechBehaviours::MetaGames::Wheel::WheelOfFortuneManager;

TEST(WheelOfFortuneLevelsTest, TheAuthoredWheelsPayWithinRangeAndTheMegaWheelPaysMore) {
    auto config = WheelOfFortuneLevels::Load(WheelOfFortuneLevels::DefaultFile());
    ASSERT_TRUE(config) << config.ErrorMessage();
    for (const auto& wheel : {config.Value().SoftWheel, config.Value().MegaWheel}) {
        for (int amount : wheel) {
            EXPECT_GE(amount, 1);
            EXPECT_LE(amount, WheelOfFortuneLevels::MaxPayout);
        }
    }
    // The smallest mega amount against the largest soft one: even the worst mega slice pays no
    // less than the best free spin, and equal amounts pass.
    EXPECT_GE(*std::min_element(config.Value().MegaWheel.begin(), config.Value().MegaWheel.end()),
              *std::max_element(config.Value().SoftWheel.begin(), config.Value().SoftWheel.end()));
}

TEST(WheelOfFortuneLevelsTest, BadAmountsAreRejectedWithWhereAndWhat) {
    const std::string mega = R"("megaWheel": [1, 2, 3, 4, 5, 6])";
    // Slices are counted from zero, so a bad third amount is reported as slice 2. The amount
    // 9999999999 does not fit in 32 bits and must still be named in full, not wrapped into some
    // other number.
    const struct Case {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"{", "wheel.json: line"},
        {"[1]", "wheel.json: not an object"},
        {"{" + mega + "}", "wheel.json: \"softWheel\" needs a list of six amounts"},
        {R"({"softWheel": [1, 2, 3, 4, 5], )" + mega + "}", "wheel.json: \"softWheel\" needs a list of six amounts"},
        {R"({"softWheel": [1, 2, 3, 4, 5, 6]})", "wheel.json: \"megaWheel\" needs a list of six amounts"},
        {R"({"softWheel": [1, 2, 0, 4, 5, 6], )" + mega + "}", "wheel.json: softWheel slice 2: 0 is outside 1..100000"},
        {R"({"softWheel": [1, 2, -50, 4, 5, 6], )" + mega + "}", "wheel.json: softWheel slice 2: -50 is outside 1..100000"},
        {R"({"softWheel": [1, 2, 3, 4, 5, 6], "megaWheel": [1, 2, 3, 4, 5, 9999999999]})",
         "wheel.json: megaWheel slice 5: 9999999999 is outside 1..100000"},
        {R"({"softWheel": [1, 2.5, 3, 4, 5, 6], )" + mega + "}", "wheel.json: softWheel slice 1: not a whole number"},
        {R"({"softWheel": [1, "2", 3, 4, 5, 6], )" + mega + "}", "wheel.json: softWheel slice 1: not a whole number"},
    };
    // Matching by containment lets the first case give only the start of its message, up to the
    // word "line".
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return WheelOfFortuneLevels::Parse(text, "wheel.json"); }, Testing::Says::Containing);
    // A file that cannot be opened has to come back as a failed result.
    EXPECT_FALSE(WheelOfFortuneLevels::Load("/nonexistent/wheel_of_fortune.json"));
}

TEST(WheelOfFortuneLevelsTest, TheRemoteTurnCountIsKeptWithinWhatALevelCanGive) {
    const struct {
        int Remote, Spins;
    } cases[] = {{3, 3}, {1, 1}, {0, 0}, {-4, 0}, {WheelOfFortuneLevels::MaxFreeSpins, WheelOfFortuneLevels::MaxFreeSpins},
                 {5000, WheelOfFortuneLevels::MaxFreeSpins}};
    // Counts are clamped to 0..MaxFreeSpins: -4 gives 0 and 5000 gives the maximum, while 3 passes
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Remote);
        Managers::GameConfig::SetWheelTurnCount(c.Remote);
        EXPECT_EQ(WheelOfFortuneManager::FreeSpins(), c.Spins);
    }
    // The count is static and outlives this test, so it is set back to the 3 that the wheel tests
    // start from.
    Managers::GameConfig::SetWheelTurnCount(3);
}

} // namespace
