/*
 * Drives the static VibrationManager inside an assembled game and judges it by what the haptics
 * device recorded: the list of haptics played and the number of cancels. Loops and the gate
 * advance only as the fixture steps time, so each test alternates calls with StepFrames or
 * StepSeconds. Switching vibration on or off goes through the same button event the game raises,
 * and the starting state comes from the stored setting.
 */
#include "../GameSceneFixture.h"

#include "game/core/ExternalEvents.h"

namespace {

using Haptics::HapticTypes;
using Managers::VibrationManager;

class VibrationManagerTest : public Testing::GameSceneFixture {
protected:
    // The setting and the level order are put in place before Assemble, so the game comes up with
    // them already there.
    void Start(bool vibration = true) {
        Ctx().Store().SetInt("__VIBRATIONKEY__", vibration ? 1 : 0);
        Managers::GameConfig::SetLevelOrder({LevelIDs::Ba});
        Assemble({});
        CompleteFetch();
    }
};

// Tries every way of starting a vibration. The release counts too: with vibration off and nothing
// running it must not send the device a cancel.
TEST_F(VibrationManagerTest, OffMeansNothingPlaysAndNoLoopStarts) {
    Start(false);
    VibrationManager::Vibrate(HapticTypes::Success, false);
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, 1.0f, 1.0f, false);
    VibrationManager::TriggerVibration({HapticTypes::LightImpact}, false, 1.0f, false);
    VibrationManager::ReleaseVibration();
    StepSeconds(1.0);
    EXPECT_TRUE(Haptics().Played().empty());
    EXPECT_EQ(Haptics().CancelCount(), 0);
    EXPECT_FALSE(VibrationManager::HasRunningLoop());
}

TEST_F(VibrationManagerTest, TheVibrationButtonIsHonoured) {
    Start(true);
    // Each raise flips the setting: on to off here, and back on with the second one.
    Managers::ExternalEvents::VibrationButtonClicked.Raise();
    VibrationManager::Vibrate(HapticTypes::Success, false);
    EXPECT_TRUE(Haptics().Played().empty());
    Managers::ExternalEvents::VibrationButtonClicked.Raise();
    VibrationManager::Vibrate(HapticTypes::Success, false);
    EXPECT_EQ(Haptics().Played(), std::vector<HapticTypes>{HapticTypes::Success});
}

TEST_F(VibrationManagerTest, TheGateLetsOneHapticThroughPerTenthOfASecond) {
    Start();
    VibrationManager::Vibrate(HapticTypes::Success, false);
    StepFrames(3); // 0.05 s
    VibrationManager::Vibrate(HapticTypes::Warning, false);
    EXPECT_EQ(Haptics().Played().size(), 1u);
    // Seven frames have now passed since Success, about 0.117 s. The Warning refused at 0.05 s was
    // dropped, not queued, so the list ends with a single Warning.
    StepFrames(4); // past 0.1 s
    VibrationManager::Vibrate(HapticTypes::Warning, false);
    EXPECT_EQ(Haptics().Played(), (std::vector<HapticTypes>{HapticTypes::Success, HapticTypes::Warning}));
}

TEST_F(VibrationManagerTest, APatternInOrderAlternatesUntilReleased) {
    Start();
    VibrationManager::TriggerVibration({HapticTypes::LightImpact, HapticTypes::MediumImpact}, false, 1.0f, false);
    StepSeconds(0.5);
    const auto played = Haptics().Played();
    ASSERT_GE(played.size(), 4u);
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i], i % 2 == 0 ? HapticTypes::LightImpact : HapticTypes::MediumImpact) << i;
    }
    EXPECT_EQ(Haptics().CancelCount(), 1) << "a pattern first releases what ran before";
    VibrationManager::ReleaseVibration();
    EXPECT_EQ(Haptics().CancelCount(), 2);
    EXPECT_FALSE(VibrationManager::IsGateClosed());
    // The count is taken after the release, so any haptic in the next half second would come from
    // a loop that outlived it.
    const auto after = Haptics().Played().size();
    StepSeconds(0.5);
    EXPECT_EQ(Haptics().Played().size(), after);
}

// The first loop would end at 0.5 s. The second starts at 0.3 s and is due to end at 1.3 s, so at
// 0.7 s it must still run and at 1.5 s it must be gone. A first timer that stopped whatever loop
// was running would fail the middle check.
TEST_F(VibrationManagerTest, RepeatForSecondsStopsByItselfAndDoesNotCutANewerLoop) {
    Start();
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, 0.5f, 1.0f, false);
    StepSeconds(0.3);
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::HeavyImpact, 1.0f, 1.0f, false);
    StepSeconds(0.4); // the first timer has fired by now
    EXPECT_TRUE(VibrationManager::HasRunningLoop()) << "the second loop runs its own second";
    StepSeconds(0.8);
    EXPECT_FALSE(VibrationManager::HasRunningLoop());
    EXPECT_EQ(Haptics().Played().back(), HapticTypes::HeavyImpact);
}

// Off, then the loop's own next tick; or off and released at once (a
// pin's pull ending): either way the loop ends and the motor stops.
class VibrationTurnedOffTest : public VibrationManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VibrationTurnedOffTest, ARunningLoopStops) {
    const bool releasedAtOnce = GetParam();
    Start(true);
    VibrationManager::TriggerVibration({HapticTypes::LightImpact}, false, 0.1f, false);
    StepSeconds(0.3);
    ASSERT_FALSE(Haptics().Played().empty());
    // Starting the pattern has already cancelled once, so the check at the end is relative to this
    // count.
    const int cancels = Haptics().CancelCount();
    Managers::ExternalEvents::VibrationButtonClicked.Raise();
    if (releasedAtOnce) {
        VibrationManager::ReleaseVibration();
    }
    const auto played = Haptics().Played().size();
    StepSeconds(1.0);
    EXPECT_EQ(Haptics().Played().size(), played) << "nothing plays once vibration is off";
    EXPECT_FALSE(VibrationManager::HasRunningLoop());
    EXPECT_EQ(Haptics().CancelCount(), cancels + 1) << "the device's vibration is cancelled once";
}

// Bool() runs the test twice: false leaves the ending to the loop's next tick, true releases
// straight after the button.
INSTANTIATE_TEST_SUITE_P(LoopTickOrRelease, VibrationTurnedOffTest, ::testing::Bool());

} // namespace
