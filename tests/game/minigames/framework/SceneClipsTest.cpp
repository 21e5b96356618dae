#include "HeadlessFixture.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/SceneClips.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::AnimationClip;
using Engine::Vec3;
using Utilities::SceneClips;

// One object with a child "Part" that the clips move, played by triggers.
class SceneClipsTest : public Testing::HeadlessFixture {
protected:
    static constexpr float Seconds = 0.5f;

    Engine::Animator& Build(SceneClips::TriggeredClips clips, const std::vector<std::string>& holding = {}) {
        _object = &GetScene().CreateObject("Object");
        _part = &GetScene().CreateObject("Part", _object);
        return SceneClips::Attach(*_object, SceneClips::Controller(std::move(clips), holding));
    }
    float Scale() const { return _part->GetTransform().LocalScale().x; }
    float Height() const { return _part->GetTransform().LocalPosition().y; }
    // The largest scale seen over the frames.
    float WidestOver(int frames) {
        float widest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            widest = std::max(widest, Scale());
        }
        return widest;
    }

    Engine::GameObject* _object = nullptr;
    Engine::GameObject* _part = nullptr;
};

// A trigger plays its clip to the end, the object is left at rest and free,
// and the same trigger plays the clip again.
TEST_F(SceneClipsTest, ATriggerPlaysItsClipAndRestsThenPlaysItAgain) {
    Engine::Animator& animator = Build({{"Pop", SceneClips::Pop("Pop", "Part", Vec3(1.0f), 1.5f, 1, Seconds)}});
    StepFrames(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "nothing plays before the first trigger";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        animator.SetTrigger("Pop");
        EXPECT_GT(WidestOver(static_cast<int>(Seconds * 60.0f) + 2), 1.45f);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_TRUE(animator.IsInState("Rest"));
        // At rest the animator leaves the part alone.
        _part->GetTransform().SetLocalScale(Vec3(2.0f));
        StepFrames(3);
        EXPECT_FLOAT_EQ(Scale(), 2.0f);
        _part->GetTransform().SetLocalScale(Vec3(1.0f));
    }
}

// Fired again in the middle of its clip, a trigger starts the clip over;
// the clip's event comes once per play, from its own last moment.
TEST_F(SceneClipsTest, ATriggerFiredMidClipStartsItOverAndItsEventComesAtTheEnd) {
    auto move = SceneClips::Move("Lift", "Part", AnimationClip::Property::LocalPosition, Vec3(0.0f),
                                 Vec3(0.0f, 1.0f, 0.0f), Seconds, Engine::AnimationCurve::Interpolation::Linear);
    move->AddEvent(1.0f, "Lifted");
    Engine::Animator& animator = Build({{"Lift", move}});
    auto& detector = _object->AddComponent<Utilities::AnimEventTriggerDetector>();
    detector.Listen(animator);
    std::vector<std::string> events;
    const Engine::Subscription subscription =
        detector.AnimEventOccured.Subscribe([&events](const std::string& key) { events.push_back(key); });

    animator.SetTrigger("Lift");
    StepSeconds(0.3);
    const float halfway = Height();
    EXPECT_GT(halfway, 0.4f);
    animator.SetTrigger("Lift");
    StepFrames(1);
    EXPECT_LT(Height(), 0.1f) << "started over";
    StepSeconds(0.3);
    EXPECT_TRUE(events.empty()) << "the first play never reached its end";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Height(), 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"Lifted"});
}

// A held state (a level's end) keeps its last pose; the others go back to
// rest. A looping clip plays on until another trigger.
TEST_F(SceneClipsTest, AHeldStateStaysAndALoopPlaysOn) {
    auto spin = SceneClips::Move("Spin", "Part", AnimationClip::Property::LocalScale, Vec3(1.0f), Vec3(2.0f), Seconds,
                                 Engine::AnimationCurve::Interpolation::Linear);
    spin->Loop = true;
    Engine::Animator& animator =
        Build({{"Spin", spin}, {"End", SceneClips::Move("End", "Part", AnimationClip::Property::LocalScale, Vec3(1.0f),
                                                        Vec3(3.0f), Seconds)}},
              {"End"});
    animator.SetTrigger("Spin");
    StepSeconds(3.0 * Seconds);
    EXPECT_TRUE(animator.IsInState("Spin")) << "a loop does not go back to rest";
    animator.SetTrigger("End");
    StepSeconds(2.0 * Seconds);
    EXPECT_TRUE(animator.IsInState("End"));
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
}

// An object with a life of its own rests in its own clip, answers each
// trigger and goes back to it; once at its end, a trigger fired late (a tap
// after the last) neither leaves the end nor is kept for later.
TEST_F(SceneClipsTest, AnObjectWithAnEndRestsInItsOwnClipAndNothingLeavesTheEnd) {
    auto breathe = SceneClips::Move("Breathe", "Part", AnimationClip::Property::LocalScale, Vec3(1.0f), Vec3(1.2f),
                                    Seconds, Engine::AnimationCurve::Interpolation::Linear);
    breathe->Loop = true;
    _object = &GetScene().CreateObject("Object");
    _part = &GetScene().CreateObject("Part", _object);
    Engine::Animator& animator = SceneClips::Attach(
        *_object, SceneClips::Controller(breathe,
                                         {{"Hit", SceneClips::Pop("Hit", "Part", Vec3(1.0f), 2.0f, 1, Seconds)},
                                          {"End", SceneClips::Move("End", "Part", AnimationClip::Property::LocalScale,
                                                                   Vec3(1.0f), Vec3(0.0f), Seconds)}},
                                         "End"));
    StepSeconds(0.5 * Seconds);
    EXPECT_TRUE(animator.IsInState("Breathe"));
    EXPECT_GT(Scale(), 1.05f) << "the rest clip plays";
    animator.SetTrigger("Hit");
    EXPECT_GT(WidestOver(static_cast<int>(Seconds * 60.0f) + 2), 1.5f);
    EXPECT_TRUE(animator.IsInState("Breathe")) << "back to its own rest";
    animator.SetTrigger("End");
    StepSeconds(2.0 * Seconds);
    ASSERT_TRUE(animator.IsInState("End"));
    for (const char* late : {"Hit", "End"}) {
        SCOPED_TRACE(late);
        animator.SetTrigger(late);
        StepSeconds(2.0 * Seconds);
        EXPECT_TRUE(animator.IsInState("End"));
        EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the end's last pose stays";
    }
}

// The shapes end where they began, and a shake swings both ways.
TEST_F(SceneClipsTest, ShakesHopsAndNudgesEndAtRest) {
    const Vec3 rest(0.5f, 1.0f, -2.0f);
    const struct Case {
        const char* Name;
        std::shared_ptr<AnimationClip> Clip;
    } cases[] = {
        {"shake", SceneClips::Shake("Go", "Part", AnimationClip::Property::LocalPosition, rest, Vec3(0.2f, 0.0f, 0.0f),
                                    6, Seconds)},
        {"hop", SceneClips::Hop("Go", "Part", rest, 0.4f, 2, Seconds)},
        {"nudge", SceneClips::Nudge("Go", "Part", AnimationClip::Property::LocalPosition, rest, Vec3(0.0f, 0.3f, 0.0f),
                                    3, Seconds)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GetScene().DestroyAll();
        StepFrames(1);
        Engine::Animator& animator = Build({{"Go", c.Clip}});
        _part->GetTransform().SetLocalPosition(rest);
        animator.SetTrigger("Go");
        float left = 0.0f;
        float right = 0.0f;
        float high = 0.0f;
        for (int i = 0; i < static_cast<int>(Seconds * 60.0f) + 2; ++i) {
            StepFrames(1);
            const Vec3 at = _part->GetTransform().LocalPosition();
            left = std::min(left, at.x - rest.x);
            right = std::max(right, at.x - rest.x);
            high = std::max(high, at.y - rest.y);
        }
        EXPECT_LT(glm::distance(_part->GetTransform().LocalPosition(), rest), 1e-4f);
        if (std::string(c.Name) == "shake") {
            EXPECT_GT(right, 0.1f);
            EXPECT_LT(left, -0.1f);
        } else {
            EXPECT_GT(high, 0.25f);
            EXPECT_GT(left, -1e-4f);
        }
    }
}

} // namespace
