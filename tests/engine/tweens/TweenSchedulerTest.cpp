/*
 * Starts tweens on a headless context, steps a fixed number of frames, then checks positions,
 * callback counts and how many tweens are still active. The expected values rest on 60 frames to
 * the second, so 30 frames are half a second. The fixture supplies one target object, and its x
 * coordinate serves as the measure of progress in the movement tests.
 */
#include "HeadlessFixture.h"
#include "engine/scene/GameObject.h"

namespace {

using Engine::Vec3;

class TweenTest : public Testing::HeadlessFixture {
protected:
    Engine::GameObject& Object() {
        // Created on first use, then shared by later calls. The pointer is not cleared when the
        // scene destroys the object, so neither this nor X() may be called after that.
        if (_object == nullptr) {
            _object = &GetScene().CreateObject("target");
        }
        return *_object;
    }
    Engine::TweenScheduler& Tweens() { return Ctx().Tweens(); }
    float X() { return Object().GetTransform().LocalPosition().x; }

private:
    Engine::GameObject* _object = nullptr;
};

TEST_F(TweenTest, MoveIsLinearWithoutEaseAndCompletesOnce) {
    int completions = 0;
    Tweens().MoveLocal(Object(), Vec3(6, 0, 0), 1.0f).SetOnComplete([&] { ++completions; });
    StepFrames(30);
    EXPECT_NEAR(X(), 3.0f, 1e-3f);
    // Seventy frames in all, ten past the end: the position must stop exactly on the target and
    // the callback must not fire again.
    StepFrames(40);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, DelayReadsStartValuesWhenTheTweenBegins) {
    bool started = false;
    Tweens().MoveLocal(Object(), Vec3(10, 0, 0), 1.0f).SetDelay(0.5f).SetOnStart([&] { started = true; });
    StepFrames(15);
    Object().GetTransform().SetLocalPosition(Vec3(5, 0, 0)); // moved during the delay
    // 15 + 14 = 29 frames, one short of the half-second delay.
    StepFrames(14);
    EXPECT_FALSE(started);
    StepFrames(2);
    EXPECT_TRUE(started);
    StepFrames(29); // 1 s in all: halfway through the movement
    // Half of the way from 5 to 10 is 7.5; a start value read at creation would give 5. One frame
    // moves 5/60, about 0.083, so the tolerance allows for starting a frame early or late.
    EXPECT_NEAR(X(), 7.5f, 0.1f) << "halfway from where it was when it began";
}

TEST_F(TweenTest, GameTimeTweensStopAtTimeScaleZeroButRealTimeOnesRun) {
    auto& other = GetScene().CreateObject("real");
    Tweens().MoveLocal(Object(), Vec3(1, 0, 0), 1.0f);
    Tweens().MoveLocal(other, Vec3(1, 0, 0), 1.0f).SetTime(Engine::TweenTime::Real);
    GetTime().SetTimeScale(0.0f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, PingPongForeverGoesBackAndForth) {
    int completions = 0;
    Tweens().MoveLocalAxis(Object(), Engine::TweenScheduler::Axis::X, 1.0f, 0.5f)
        .SetLoopPingPong()
        .SetOnComplete([&] { ++completions; });
    // One leg takes 30 frames: x is 1 at frame 30, 0.5 on the way back at 45, and 0 again at 60.
    StepFrames(30);
    EXPECT_NEAR(X(), 1.0f, 1e-3f);
    StepFrames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    StepFrames(15);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    StepFrames(600);
    EXPECT_EQ(completions, 0) << "an endless loop never completes";
    EXPECT_EQ(Tweens().ActiveCount(), 1);
}

TEST_F(TweenTest, FiniteLoopsCompleteOnEveryRepetitionWhenAsked) {
    int completions = 0;
    // The 3 counts the runs in total, not the repeats after the first. Three runs of 15 frames end
    // at frame 45, well within the 120 stepped.
    Tweens().Value(0.0f, 1.0f, 0.25f, nullptr).SetLoopRestart(3).SetOnCompleteOnRepeat(true).SetOnComplete([&] {
        ++completions;
    });
    StepFrames(120);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, RotationTargetSeveralTurnsAwaySpinsThatManyTurns) {
    std::vector<float> angles;
    Tweens().RotateLocalAxis(Object(), Engine::TweenScheduler::Axis::Z, 720.0f, 1.0f);
    // Euler angles drop whole turns, so the angle is sampled each frame. A step is 720 / 60 = 12
    // degrees, far below the 180 at which the shorter way round becomes ambiguous.
    for (int i = 0; i < 60; ++i) {
        StepFrames(1);
        angles.push_back(Object().GetTransform().LocalEulerAngles().z);
    }
    // Adding up the small steps between samples gives the whole way turned.
    float turned = angles.front();
    for (std::size_t i = 1; i < angles.size(); ++i) {
        turned += Engine::MathUtil::DeltaAngle(angles[i - 1], angles[i]);
    }
    EXPECT_NEAR(turned, 720.0f, 0.5f);
}

TEST_F(TweenTest, CancelPauseResumeAndStaleIds) {
    int completions = 0;
    auto tween = Tweens().MoveLocal(Object(), Vec3(1, 0, 0), 1.0f).SetOnComplete([&] { ++completions; });
    StepFrames(30);
    Tweens().Pause(tween.Id());
    StepFrames(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    Tweens().Resume(tween.Id());
    // Progress goes on from 0.5 to about 0.67, and cancelling leaves the object there instead of
    // putting it back or finishing the move.
    StepFrames(10);
    Tweens().Cancel(tween.Id());
    const float frozen = X();
    StepFrames(60);
    EXPECT_FLOAT_EQ(X(), frozen);
    EXPECT_EQ(completions, 0);

    auto next = Tweens().MoveLocal(Object(), Vec3(2, 0, 0), 1.0f).SetOnComplete([&] { ++completions; });
    EXPECT_NE(next.Id(), tween.Id()) << "ids are never reused";
    // The flag asks for completion, so a reused id would show up here as a completion of the new
    // tween.
    Tweens().Cancel(tween.Id(), true); // stale: nothing happens
    EXPECT_EQ(completions, 0);
    Tweens().Cancel(next.Id(), true); // cancel with completion
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheOwnerCancelsItsTweensWithoutCompletion) {
    int completions = 0;
    Tweens().MoveLocal(Object(), Vec3(1, 0, 0), 1.0f).SetOnComplete([&] { ++completions; });
    Tweens().DelayedCall(Object(), 0.5f, [&] { ++completions; });
    StepFrames(10);
    // Only 10 frames have run; the call was due at frame 30 and the move at 60, so both would have
    // counted during the 100 frames that follow.
    GetScene().Destroy(Object());
    StepFrames(100);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, AddOnCompleteAppendsAndCompletionMayStartTheNextTween) {
    std::vector<int> order;
    Tweens()
        .DelayedCall(0.1f, [&] { order.push_back(1); })
        .AddOnComplete([&] {
            order.push_back(2);
            // Adds a tween from inside a callback, so the scheduler must cope with its set growing
            // while it runs. Two waits of 6 frames fit within the 20 stepped.
            Tweens().DelayedCall(0.1f, [&] { order.push_back(3); });
        });
    StepFrames(20);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, EasingCurvesStartAtZeroAndEndAtOne) {
    // Relies on the enumerators running without gaps from zero and on Spring being the last; a
    // curve added after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Engine::Ease::Spring); ++i) {
        const auto ease = static_cast<Engine::Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(Engine::Evaluate(ease, 0.0f), 0.0f, 1e-4f);
        EXPECT_NEAR(Engine::Evaluate(ease, 1.0f), 1.0f, 1e-3f);
    }
    Engine::Ease parsed{};
    EXPECT_TRUE(Engine::ParseEase("OutBack", parsed));
    EXPECT_EQ(parsed, Engine::Ease::OutBack);
    EXPECT_FALSE(Engine::ParseEase("Wobbly", parsed));
}

} // namespace
