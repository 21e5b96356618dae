/*
 * Drives a small door object through stepped frames and checks what the animator, its clips,
 * curves and events do to it. One controller, built fresh for each fixture, links three states
 * through a trigger, an exit time and a threshold. The fixture puts it on a door with a child and
 * logs each raised event with the normalized time at that moment. The tests set parameters or play
 * a state, step frames so that the change can take effect, then read state names and transforms.
 * Expected values follow from the clip lengths and a frame of 1/60 second.
 */
#include "HeadlessFixture.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

#include <memory>

namespace Testing {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Vec3;
using Engine::Vec4;

// The clips touch different properties on purpose: position for Idle, scale for Open, the child's
// active flag for Closed. A test can therefore tell from the objects which clip has been applied.
std::shared_ptr<AnimatorController> MakeDoorController() {
    auto idle = std::make_shared<AnimationClip>();
    idle->Length = 1.0f;
    idle->Loop = true;
    idle->Animate("", AnimationClip::Property::LocalPosition, AnimationCurve::FromTo(1.0f, Vec4(0.0f), Vec4(1, 0, 0, 0)));
    auto open = std::make_shared<AnimationClip>();
    open->Length = 0.5f;
    // Scale grows from 1 to 2 over the clip's half second, so 0.25 s in it is 1.5.
    open->Animate("", AnimationClip::Property::LocalScale, AnimationCurve::FromTo(0.5f, Vec4(1.0f), Vec4(2.0f)));
    // Event times are fractions of the clip, not seconds: 0.5 falls 0.25 s into this half-second
    // clip and 1.0 falls at its end.
    open->AddEvent(0.5f, "Half").AddEvent(1.0f);
    auto closed = std::make_shared<AnimationClip>();
    closed->Length = 1.0f;
    closed->Animate("Lid", AnimationClip::Property::Active, AnimationCurve::Constant(Vec4(0.0f)));

    auto controller = std::make_shared<AnimatorController>();
    // "Open" names both a trigger and a state; the two are looked up separately. "Direction"
    // multiplies the speed of the Open state, so its default of 1 keeps that clip at its normal
    // pace until a test changes it.
    controller->AddParameter({.Name = "Open", .Type = AnimatorController::ParameterType::Trigger})
        .AddParameter({.Name = "Direction", .Type = AnimatorController::ParameterType::Float, .DefaultValue = 1.0f})
        .AddParameter({.Name = "Heat", .Type = AnimatorController::ParameterType::Float})
        .AddState({.Name = "Idle", .Clip = idle})
        .AddState({.Name = "Open", .Clip = open, .SpeedParameter = "Direction"})
        .AddState({.Name = "Closed", .Clip = closed})
        .AddTransition({.From = "Idle", .To = "Open", .Conditions = {{.Parameter = "Open"}}})
        .AddTransition({.From = "Open", .To = "Closed", .HasExitTime = true, .ExitTime = 1.0f})
        .AddTransition({.From = "",
                        .To = "Idle",
                        .Conditions = {{.Parameter = "Heat", .Mode = AnimatorController::ConditionMode::Greater,
                                        .Threshold = 0.5f}}});
    return controller;
}

class AnimatorTest : public HeadlessFixture {
protected:
    // The base set-up comes first because the scene is used right after it. The child must be
    // called "Lid", since the Closed clip finds its target by that name.
    void SetUp() override {
        HeadlessFixture::SetUp();
        _door = &GetScene().CreateObject("Door");
        GetScene().CreateObject("Lid", _door);
        _animator = &_door->AddComponent<Engine::Animator>();
        _animator->SetController(MakeDoorController());
        // The handler reads the animator's time while the event is being raised, so EventTimes[i]
        // belongs to EventKeys[i] and shows how far the state had got.
        _events = _animator->AnimationEventRaised.Subscribe([this](const std::string& key) {
            EventKeys.push_back(key);
            EventTimes.push_back(_animator->NormalizedTime());
        });
    }

    Engine::GameObject* _door = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::Subscription _events;
    std::vector<std::string> EventKeys;
    std::vector<float> EventTimes;
};

TEST_F(AnimatorTest, MovesThroughStatesOnTriggersAndExitTime) {
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(_animator->HasState("Open"));
    // The second argument is a layer index; "Open" exists only in the first layer, so asking layer
    // 1 gives false.
    EXPECT_FALSE(_animator->HasState("Open", 1));
    EXPECT_FALSE(_animator->HasState("Missing"));
    EXPECT_TRUE(_animator->HasParameter("Direction"));
    EXPECT_FALSE(_animator->HasParameter("Speed"));
    // Idle moves x from 0 to 1 in one second, so half a second gives 0.5. The tolerance of 0.02
    // leaves room for one frame, about 0.017.
    StepSeconds(0.5);
    EXPECT_NEAR(_door->GetTransform().LocalPosition().x, 0.5f, 0.02f);

    // A reset trigger does nothing; a set one moves on once and is used up.
    _animator->SetTrigger("Open");
    _animator->ResetTrigger("Open");
    StepFrames(2);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    _animator->SetTrigger("Open");
    StepFrames(1);
    EXPECT_EQ(_animator->CurrentStateName(), "Open");
    // Reading the trigger as a bool shows that the transition has consumed it.
    EXPECT_FALSE(_animator->GetBool("Open"));

    StepSeconds(0.25);
    EXPECT_NEAR(_door->GetTransform().LocalScale().x, 1.5f, 0.05f);
    // Together with the 0.25 s before, this passes the clip's 0.5 s end and meets the exit time of
    // 1.0. The scale must then be exactly 2: the end pose is applied even though no frame lands on
    // it, and Closed does not animate scale.
    StepSeconds(0.3);
    EXPECT_EQ(_animator->CurrentStateName(), "Closed");
    EXPECT_FLOAT_EQ(_door->GetTransform().LocalScale().x, 2.0f);
    StepFrames(1);
    EXPECT_FALSE(_door->Find("Lid")->ActiveSelf());

    // 1.0 is above the threshold of 0.5, so the Heat transition leads back to Idle, although no
    // transition names Closed as its start.
    _animator->SetFloat("Heat", 1.0f);
    StepFrames(1);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirNormalizedTime) {
    // Playing the state directly needs no trigger. The 0.6 s that follow run past the end of Open
    // into Closed, so a repeated event would show up as an extra key.
    _animator->Play("Open");
    StepSeconds(0.6);
    ASSERT_EQ(EventKeys, (std::vector<std::string>{"Half", ""}));
    const float frame = (1.0f / 60.0f) / 0.5f; // one frame in normalized time
    // An event comes on the first frame at or after its time. One frame is 1/60 s of a 0.5 s clip,
    // about 0.033, so the first reading lies between 0.5 and about 0.533.
    EXPECT_GE(EventTimes[0], 0.5f);
    EXPECT_LT(EventTimes[0], 0.5f + frame + 1e-4f);
    // The closing event is raised while the time is still that of Open; after the switch to Closed
    // the reading would be near 0.
    EXPECT_GE(EventTimes[1], 1.0f);
}

TEST_F(AnimatorTest, TimeScaleZeroStopsItUnlessItRunsOnUnscaledTime) {
    struct Case {
        Engine::Animator::UpdateMode Mode;
        float Expected;
    };
    for (const Case& c : {Case{Engine::Animator::UpdateMode::Normal, 0.0f},
                          Case{Engine::Animator::UpdateMode::UnscaledTime, 0.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        _animator->SetUpdateMode(c.Mode);
        _animator->Play("Idle");
        StepFrames(1);
        // Progress is measured from here, so the frame stepped after Play does not count. Idle
        // lasts one second, which makes 0.5 s of unscaled time a progress of 0.5.
        const float start = _animator->NormalizedTime();
        GetTime().SetTimeScale(0.0f);
        StepSeconds(0.5);
        EXPECT_NEAR(_animator->NormalizedTime() - start, c.Expected, 0.02f);
        // The scale is put back so that the next case starts on a running clock.
        GetTime().SetTimeScale(1.0f);
    }
}

TEST_F(AnimatorTest, SpeedParameterAndSpeedScaleTheState) {
    _animator->SetFloat("Direction", 2.0f);
    _animator->Play("Open");
    // The reported length includes the speed: 0.5 s at speed 2 is 0.25 s.
    EXPECT_FLOAT_EQ(_animator->CurrentStateLength(), 0.25f);
    StepSeconds(0.125);
    // 0.125 s is 7.5 frames. Seven frames give 0.467 and eight give 0.533, both within 0.04 of one
    // half.
    EXPECT_NEAR(_animator->NormalizedTime(), 0.5f, 0.04f);
    // At speed 0 the state must not reach its exit time, though 0.5 s would be more than enough to
    // finish it.
    _animator->SetSpeed(0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(_animator->CurrentStateName(), "Open");
}

TEST_F(AnimatorTest, PlayingAnUnknownStateWarns) {
    // The capture has to exist before the call whose warning it should hold.
    Engine::LogCapture log(Ctx().GetLog());
    _animator->Play("Missing");
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Animator has no state of that name; play ignored"));
}

// Smooth follows 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625. Step holds the earlier
// key's value until the next key.
TEST(AnimationCurveTest, InterpolatesLinearSmoothAndStep) {
    struct Case {
        AnimationCurve::Interpolation Mode;
        float AtQuarter;
    };
    for (const Case& c : {Case{AnimationCurve::Interpolation::Linear, 0.25f},
                          Case{AnimationCurve::Interpolation::Smooth, 0.15625f},
                          Case{AnimationCurve::Interpolation::Step, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        // The later key is passed first, so the curve has to order its keys by time itself. Times
        // outside the keys give the nearest end value.
        const AnimationCurve curve({{1.0f, Vec4(1.0f)}, {0.0f, Vec4(0.0f)}}, c.Mode);
        EXPECT_NEAR(curve.Evaluate(0.25f).x, c.AtQuarter, 1e-5f);
        EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f).x, 0.0f);
        EXPECT_FLOAT_EQ(curve.Evaluate(5.0f).x, 1.0f);
    }
}

TEST_F(AnimatorTest, CustomChannelsReachTheirOwnersSetter) {
    auto fade = std::make_shared<AnimationClip>();
    fade->Length = 1.0f;
    // Starts at a value the curve cannot produce, so a setter that is never called is noticed.
    float alpha = -1.0f;
    fade->AnimateCustom(
        "Lid", [&alpha](Engine::GameObject&, const Vec4& v) { alpha = v.w; },
        AnimationCurve::FromTo(1.0f, Vec4(1, 1, 1, 0), Vec4(1, 1, 1, 1)));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = "Fade", .Clip = fade});
    // Replacing the controller starts its first state without a call to Play.
    _animator->SetController(controller);
    StepSeconds(0.5);
    EXPECT_NEAR(alpha, 0.5f, 0.02f);
}

// An empty component, needed because PlayAnimationNamed takes a component as its host.
class ProbeHost : public Engine::Component {};

TEST_F(AnimatorTest, PlayAnimationNamedRunsItsActionsAfterTheStateLength) {
    auto& host = _door->AddComponent<ProbeHost>();
    std::vector<std::string> calls;
    // The 0.5 is a fraction of the state: with a length of 0.5 s the halfway action is due at 0.25
    // s and the finishing one at 0.5 s. The checks at 0.2, 0.3 and 0.6 s fall on either side of
    // those times.
    Engine::PlayAnimationNamed(
        host, "Open", _animator, 0.5f, [&] { calls.push_back("finished@" + std::to_string(GetTime().TimeSinceStart())); },
        [&] { calls.push_back("half"); }, 1.0f);
    EXPECT_FLOAT_EQ(_animator->GetFloat("Direction"), 1.0f);
    // No frame has been stepped yet, so the state must change within the call itself.
    EXPECT_EQ(_animator->CurrentStateName(), "Open");
    StepSeconds(0.2);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
    StepSeconds(0.3);
    ASSERT_EQ(calls.size(), 2u);
    // Only the start of the text is compared, since the action may come a frame late: 0.500 and
    // 0.517 both pass.
    EXPECT_EQ(calls[1].rfind("finished@0.5", 0), 0u) << calls[1];

    // No such state (or no animator): both actions at once, finished first.
    calls.clear();
    Engine::PlayAnimationNamed(host, "Missing", _animator, 0.5f, [&] { calls.push_back("finished"); },
                               [&] { calls.push_back("half"); });
    Engine::PlayAnimationNamed(host, "Open", nullptr, [&] { calls.push_back("short"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "half", "short"}));

    // A speed of 2 halves the wait through "Direction".
    calls.clear();
    const double start = GetTime().TimeSinceStart();
    Engine::PlayAnimationNamed(host, "Open", _animator, [&] { calls.push_back("done"); }, 2.0f);
    EXPECT_TRUE(StepUntil([&] { return !calls.empty(); }, 60));
    // 0.5 s at speed 2 is 0.25 s, plus one frame for the action to be noticed; 1.5 frames of slack
    // are allowed.
    EXPECT_NEAR(GetTime().TimeSinceStart() - start, 0.25 + 1.0 / 60.0, 1.5 / 60.0);
}

} // namespace
} // namespace Testing
