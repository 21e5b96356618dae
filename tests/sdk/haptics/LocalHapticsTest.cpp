/*
 * Makes one pass through LocalHaptics and checks that its own records and the EventTrace it was
 * given agree on the calls made. Played keeps the kinds in the order they were played.
 */
#include "sdk/haptics/LocalHaptics.h"

#include "engine/log/EventTrace.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalHapticsTest, EveryCallIsCountedAndTraced) {
    Engine::Time time;
    Engine::EventTrace trace(time);
    // Recording starts before Initialize, because that call's own event is counted at the end.
    trace.SetRecording(true);
    Haptics::LocalHaptics haptics(trace);
    haptics.Initialize();
    haptics.Play(Haptics::HapticTypes::HeavyImpact);
    haptics.Play(Haptics::HapticTypes::Selection);
    haptics.CancelVibration();
    EXPECT_TRUE(haptics.IsInitialized());
    EXPECT_EQ(haptics.Played(), (std::vector<Haptics::HapticTypes>{Haptics::HapticTypes::HeavyImpact,
                                                                    Haptics::HapticTypes::Selection}));
    EXPECT_EQ(haptics.CancelCount(), 1);
    const auto played = trace.RecordedOf("HapticPlayed");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]["kind"], "HeavyImpact");
    EXPECT_EQ(played[1]["kind"], "Selection");
    EXPECT_EQ(trace.RecordedOf("HapticsInitialized").size(), 1u);
    EXPECT_EQ(trace.RecordedOf("VibrationCancelled").size(), 1u);
}

} // namespace
