/*
 * Checks how touches are delayed and displaced on their way to a frame, with all randomness drawn
 * from a seed so that runs can be repeated. Some tests go through PointerInput, where a queued
 * touch reaches the game at a later BeginFrame; others push touches straight into a HumanTouch and
 * release those due by a given time. Offsets belong to a whole gesture, from press to release, so
 * the tests compare later touches with the press. Where chance decides, the bounds are wide and
 * the seeds fixed.
 */
#include "engine/input/HumanTouch.h"
#include "engine/input/PointerInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Engine::HumanTouch;
using Phase = Engine::PointerEvent::Phase;
using Engine::Vec2;

// Seconds per frame at 60 frames a second.
constexpr double Frame = 1.0 / 60.0;

// A tap and a short drag asked for one frame apart each, played through a
// finger with the given settings for two seconds; what reached the frames.
struct Played {
    std::vector<Engine::PointerEvent> Events;
};
// Each call builds a new finger from the seed, so equal arguments replay equal draws. The settings
// go in before the finger is handed over, since the move leaves the local pointer null.
Played Play(const HumanTouch::Settings& settings, std::uint64_t seed) {
    Engine::PointerInput input;
    auto touch = std::make_unique<HumanTouch>(seed);
    touch->SetSettings(settings);
    input.SetHumanTouch(std::move(touch));
    Played played;
    double time = 0.0;
    // Collects the events after each BeginFrame, then moves the clock on, so time holds the start
    // of the next frame. A touch queued after the frame at 0 can arrive at 1/60 at the earliest.
    const auto frame = [&] {
        input.BeginFrame(time);
        played.Events.insert(played.Events.end(), input.FrameEvents().begin(), input.FrameEvents().end());
        time += Frame;
    };
    frame();
    input.QueuePress(0, Vec2(100.0f, 200.0f));
    frame();
    input.QueueRelease(0, Vec2(100.0f, 200.0f));
    frame();
    input.QueuePress(0, Vec2(300.0f, 300.0f));
    frame();
    input.QueueMove(0, Vec2(320.0f, 300.0f));
    frame();
    input.QueueRelease(0, Vec2(340.0f, 300.0f));
    // Runs on after the last request so that touches held back by reaction or hesitation still
    // arrive; stopping here would lose them.
    while (time < 2.0) {
        frame();
    }
    return played;
}

TEST(HumanTouchTest, WithNoSettingsTouchesArriveAtOnceWhereAsked) {
    const Played played = Play({}, 1);
    // Down and up for the tap, then down, move and up for the drag.
    ASSERT_EQ(played.Events.size(), 5u);
    EXPECT_NEAR(played.Events[0].Time, Frame, 1e-9);
    EXPECT_EQ(played.Events[0].ScreenPosition, Vec2(100.0f, 200.0f));
    EXPECT_EQ(played.Events[4].ScreenPosition, Vec2(340.0f, 300.0f));
}

TEST(HumanTouchTest, EachGestureComesAReactionLateInOrderAndOffItsMarkAsAWhole) {
    const HumanTouch::Settings settings{.ReactionSeconds = 0.3f, .ReactionSpread = 0.05f, .AimNoisePixels = 10.0f};
    const Played played = Play(settings, 7);
    ASSERT_EQ(played.Events.size(), 5u);
    const std::vector<Phase> kinds{Phase::Down, Phase::Up, Phase::Down, Phase::Move, Phase::Up};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played.Events[i].Kind, kinds[i]);
        if (i > 0) {
            EXPECT_GE(played.Events[i].Time, played.Events[i - 1].Time) << "order holds";
        }
    }
    // The bounds are 0.1 and 0.6 seconds around a mean of 0.3 with a spread of 0.05, so 4 spreads
    // below and 6 above. They count from the first frame after the request.
    EXPECT_GT(played.Events[0].Time, Frame + 0.1) << "the press comes a reaction time later";
    EXPECT_LT(played.Events[0].Time, Frame + 0.6);
    // The drag keeps its shape: one offset for the whole gesture.
    const Vec2 offset = played.Events[2].ScreenPosition - Vec2(300.0f, 300.0f);
    EXPECT_GT(glm::length(offset), 0.0f);
    // Six times the aim noise of 10 pixels.
    EXPECT_LT(glm::length(offset), 60.0f);
    EXPECT_EQ(played.Events[3].ScreenPosition - Vec2(320.0f, 300.0f), offset);
    EXPECT_EQ(played.Events[4].ScreenPosition - Vec2(340.0f, 300.0f), offset);
}

TEST(HumanTouchTest, TheSameSeedPlaysTheSameTouchesAndAnotherSeedOthers) {
    const HumanTouch::Settings settings{
        .ReactionSeconds = 0.3f, .ReactionSpread = 0.1f, .AimNoisePixels = 10.0f, .HesitationChance = 0.5f,
        .HesitationSeconds = 1.0f};
    const Played a = Play(settings, 3);
    const Played b = Play(settings, 3);
    const Played c = Play(settings, 4);
    ASSERT_EQ(a.Events.size(), b.Events.size());
    for (std::size_t i = 0; i < a.Events.size(); ++i) {
        EXPECT_EQ(a.Events[i].Time, b.Events[i].Time);
        EXPECT_EQ(a.Events[i].ScreenPosition, b.Events[i].ScreenPosition);
    }
    // The number of events must not depend on the seed: delays move touches but drop none. It also
    // guards the index below.
    ASSERT_EQ(c.Events.size(), a.Events.size());
    EXPECT_NE(c.Events[0].ScreenPosition, a.Events[0].ScreenPosition);
}

TEST(HumanTouchTest, ASlipLandsTheWholeGestureFarOff) {
    HumanTouch touch(5);
    // Aim noise is not set, so the slip is the whole displacement: its direction is drawn, its
    // length is exactly 150 pixels.
    touch.SetSettings({.SlipChance = 1.0f, .SlipPixels = 150.0f});
    std::vector<HumanTouch::Touch> out;
    touch.Push({.Kind = Phase::Down, .PointerId = 0, .Screen = Vec2(200.0f)}, 0.0);
    touch.Push({.Kind = Phase::Up, .PointerId = 0, .Screen = Vec2(200.0f)}, 0.1);
    // Hands out, in order, what is due by second 1.0; without a reaction time both touches are.
    touch.Release(1.0, [&](const HumanTouch::Touch& t) { out.push_back(t); });
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(glm::length(out[0].Screen - Vec2(200.0f)), 150.0f, 1e-3f);
    EXPECT_EQ(out[1].Screen, out[0].Screen);
    // Press and release count as one gesture, and the slip is drawn once for the pair.
    EXPECT_EQ(touch.Gestures(), 1);
    EXPECT_EQ(touch.Slips(), 1);
    EXPECT_TRUE(touch.IsIdle());
}

// A pull asked for from one point to another, played by many fingers: how
// far its end lands from where the press landed plus the travel asked for.
TEST(HumanTouchTest, ADragsTravelErrsInProportionToItsLengthAndATapNotAtAll) {
    // Gives the mean distance between the travel asked for and the travel made. The travel is
    // measured from where the press landed, so the aim offset cancels out and the drag error alone
    // is left. Seeds 0 to 199 make the mean the same on each run.
    const auto meanError = [](Vec2 travel, float dragError) {
        double sum = 0.0;
        constexpr int Fingers = 200;
        for (int seed = 0; seed < Fingers; ++seed) {
            HumanTouch touch(static_cast<std::uint64_t>(seed));
            touch.SetSettings({.AimNoisePixels = 10.0f, .DragError = dragError});
            std::vector<HumanTouch::Touch> out;
            const Vec2 press(400.0f, 700.0f);
            touch.Push({.Kind = Phase::Down, .Screen = press}, 0.0);
            touch.Push({.Kind = Phase::Move, .Screen = press + travel * 0.5f}, 0.0);
            touch.Push({.Kind = Phase::Up, .Screen = press + travel}, 0.0);
            touch.Release(1.0, [&](const HumanTouch::Touch& t) { out.push_back(t); });
            EXPECT_EQ(out.size(), 3u);
            if (out.size() == 3u) {
                const Vec2 landed = out[0].Screen;
                const Vec2 end = out[2].Screen - landed;
                // The drag stays one straight stroke: its middle is halfway.
                EXPECT_NEAR(glm::length(out[1].Screen - landed - end * 0.5f), 0.0f, 1e-3f);
                sum += glm::length(end - travel);
            }
        }
        return sum / Fingers;
    };
    // The bounds grow with the travel: 100 pixels should miss by about 12.5 and are allowed 8 to
    // 18, while (-160, 120) is 200 pixels long, should miss by about 25 and is allowed 16 to 36.
    struct Case {
        Vec2 Travel;
        float DragError;
        double Low;
        double High;
    };
    // With a tenth's error the mean miss is about 0.125 of the travel
    // (a length and a turn error, each a tenth, combined).
    const Case cases[] = {
        {Vec2(0.0f), 0.1f, 0.0, 1e-3},          // a tap keeps only its offset
        {Vec2(0.0f, 200.0f), 0.0f, 0.0, 1e-3},  // no error set: the pull is exact
        {Vec2(0.0f, 100.0f), 0.1f, 8.0, 18.0},
        {Vec2(-160.0f, 120.0f), 0.1f, 16.0, 36.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Travel.x << "," << c.Travel.y << " error " << c.DragError);
        const double error = meanError(c.Travel, c.DragError);
        EXPECT_GE(error, c.Low);
        EXPECT_LE(error, c.High);
    }
}

TEST(HumanTouchTest, WrongChoicesComeAtTheirChanceAndCostNoDrawWhenThereIsNone) {
    // Two fingers with the same seed, of which one is asked for wrong choices. If asking at chance
    // zero took a random number, their next aim offsets would differ, and setting no chance would
    // still alter recorded runs.
    HumanTouch never(9);
    HumanTouch asked(9);
    never.SetSettings({.AimNoisePixels = 10.0f});
    asked.SetSettings({.AimNoisePixels = 10.0f});
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(asked.ChoosesWrong());
    }
    // Asking changed nothing of what the finger does next.
    std::vector<HumanTouch::Touch> a;
    std::vector<HumanTouch::Touch> b;
    never.Push({.Kind = Phase::Down, .Screen = Vec2(50.0f)}, 0.0);
    asked.Push({.Kind = Phase::Down, .Screen = Vec2(50.0f)}, 0.0);
    never.Release(1.0, [&](const HumanTouch::Touch& t) { a.push_back(t); });
    asked.Release(1.0, [&](const HumanTouch::Touch& t) { b.push_back(t); });
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].Screen, b[0].Screen);

    HumanTouch often(2);
    often.SetSettings({.WrongChoiceChance = 0.25f});
    // At a chance of 0.25, 400 questions give 100 wrong choices on average with a standard
    // deviation of about 8.7, so 60 and 140 lie more than four deviations away.
    int wrong = 0;
    for (int i = 0; i < 400; ++i) {
        wrong += often.ChoosesWrong() ? 1 : 0;
    }
    // The finger's own count goes up with the wrong answers, not with each question.
    EXPECT_EQ(often.WrongChoices(), wrong);
    EXPECT_GT(wrong, 60);
    EXPECT_LT(wrong, 140);
}

} // namespace

namespace {

// A bot waits for its last touch to land before it decides again; with a
// late finger the press is still on its way for the reaction time.
TEST(HumanTouchTest, ThePointerIsSettledOnlyOnceTheLateTouchHasLanded) {
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human);
        Engine::PointerInput input;
        if (human) {
            auto touch = std::make_unique<HumanTouch>(3);
            touch->SetSettings({.ReactionSeconds = 0.2f});
            input.SetHumanTouch(std::move(touch));
        }
        EXPECT_TRUE(input.IsSettled());
        input.QueuePress(0, Vec2(100.0f, 200.0f));
        // A queued press counts as unsettled even before a frame begins, so a bot asking right
        // after its touch is told to wait.
        EXPECT_FALSE(input.IsSettled());
        int frames = 0;
        double landed = 0.0;
        // The limit of 60 frames ends the loop if the touch never lands; the check after it then
        // fails instead of hanging.
        while (!input.IsSettled() && frames < 60) {
            landed = frames * Frame;
            input.BeginFrame(landed);
            ++frames;
        }
        EXPECT_TRUE(input.IsSettled());
        EXPECT_TRUE(input.IsDown()) << "settled means the press has reached a frame";
        if (human) {
            // Touches land on frame starts, so the delay of 0.2 seconds can be off by up to one
            // frame.
            EXPECT_NEAR(landed, 0.2, Frame);
        } else {
            EXPECT_EQ(frames, 1);
        }
    }
}

} // namespace
