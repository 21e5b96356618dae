/*
 * Checks that a named animator state can be started with callbacks tied to its playing time. The
 * fixture builds a controller whose Open state lasts one second and takes its speed from the
 * Direction parameter. The tests start it through PlayAnimationNamed, step the clock and read from
 * Calls which callbacks ran and in what order.
 */
#include "HeadlessFixture.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Utilities::NamedAnimation;

class NamedAnimationTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto controller = std::make_shared<Engine::AnimatorController>();
        auto idle = std::make_shared<Engine::AnimationClip>();
        idle->Name = "Idle";
        controller->AddState({.Name = "Idle", .Clip = idle});
        auto open = std::make_shared<Engine::AnimationClip>();
        open->Name = "Open";
        open->Length = 1.0f;
        controller->AddState({.Name = "Open", .Clip = open, .SpeedParameter = "Direction"});
        // Playing time is clip length divided by this value: one second at the default of 1, half
        // a second at 2.
        controller->AddParameter({.Name = "Direction", .DefaultValue = 1.0f});
        Engine::GameObject& object = GetScene().CreateObject("Door");
        Animator = &object.AddComponent<Engine::Animator>();
        Animator->SetController(controller);
        // The caller and the animator are the same component here. They are separate roles, and
        // the last test uses two objects to tell them apart.
        Caller = Animator;
    }

    Engine::Animator* Animator = nullptr;
    Engine::Component* Caller = nullptr;
    std::vector<std::string> Calls;
};

TEST_F(NamedAnimationTest, RunsTheActionOnceTheStateHasPlayed) {
    NamedAnimation::PlayAnimationNamed(*Caller, "Open", Animator, [this] { Calls.push_back("finished"); });
    EXPECT_EQ(Animator->CurrentStateName(), "Open");
    // 0.9 and then 1.1 seconds in total lie on either side of the one-second clip.
    StepSeconds(0.9);
    EXPECT_TRUE(Calls.empty());
    StepSeconds(0.2);
    EXPECT_EQ(Calls, std::vector<std::string>{"finished"});
}

TEST_F(NamedAnimationTest, TheLongFormAlsoCallsAtThePercentage) {
    NamedAnimation::PlayAnimationNamed(
        *Caller, "Open", Animator, 0.5f, [this] { Calls.push_back("finished"); }, [this] { Calls.push_back("half"); });
    // Half of the one-second clip is 0.5, so at 0.6 only the percentage callback is due. At 1.1
    // the clip is over as well.
    StepSeconds(0.6);
    EXPECT_EQ(Calls, std::vector<std::string>{"half"});
    StepSeconds(0.5);
    EXPECT_EQ(Calls, (std::vector<std::string>{"half", "finished"}));
}

TEST_F(NamedAnimationTest, SetsTheDirectionToTheSpeed) {
    // An empty action is allowed, and the speed is still written to the parameter.
    NamedAnimation::PlayAnimationNamed(*Caller, "Open", Animator, {}, 2.0f);
    EXPECT_FLOAT_EQ(Animator->GetFloat("Direction"), 2.0f);
    NamedAnimation::PlayAnimationNamed(*Caller, "Open", Animator, [this] { Calls.push_back("finished"); }, 2.0f);
    // Twice as fast: half the clip's second.
    StepSeconds(0.6);
    EXPECT_EQ(Calls, std::vector<std::string>{"finished"});
}

TEST_F(NamedAnimationTest, WithoutThatStateTheActionsRunAtOnceFinishedFirst) {
    // Each row takes away something that playback needs. The last one names a real state but
    // passes a null animator.
    const struct {
        const char* Name;
        bool WithAnimator;
    } cases[] = {{"Missing", true}, {"", true}, {"Open", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Calls.clear();
        NamedAnimation::PlayAnimationNamed(
            *Caller, c.Name, c.WithAnimator ? Animator : nullptr, 0.5f, [this] { Calls.push_back("finished"); },
            [this] { Calls.push_back("half"); });
        // No time has been stepped, so both actions ran inside the call itself. The order is the
        // reverse of a timed run, where the percentage comes first.
        EXPECT_EQ(Calls, (std::vector<std::string>{"finished", "half"}));
    }
}

TEST_F(NamedAnimationTest, NothingRunsOnceTheCallerIsGone) {
    Engine::GameObject& other = GetScene().CreateObject("Caller");
    auto& caller = other.AddComponent<Engine::Animator>();
    NamedAnimation::PlayAnimationNamed(caller, "Open", Animator, [this] { Calls.push_back("finished"); });
    // Only the caller is destroyed. The animator lives on and its clip runs out within the 1.5
    // seconds, so the silence comes from the missing caller.
    GetScene().Destroy(other);
    StepSeconds(1.5);
    EXPECT_TRUE(Calls.empty());
}

} // namespace
