/*
 * Builds keyframed clips and the trigger-driven controllers that play them. The shape functions
 * turn a rest value and a few numbers into keys, and hand them to a curve on one property of one
 * path. Both Controller overloads go through MakeController, which adds the states, triggers and
 * transitions, and Attach puts the result on an object.
 */
#include "game/minigames/framework/SceneClips.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Utilities {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Keyframe;
using Engine::Vec3;
using Engine::Vec4;

namespace {

// Also the name of a state, so a trigger played by the first Controller overload should not be
// called Rest.
constexpr const char* RestState = "Rest";

} // namespace

namespace {

// The one way a trigger-played controller is made: the animator rests in
// `rest` (its default state) and each trigger plays its own state, starting
// it over when fired again, and goes back to rest when its clip is over
// unless the clip loops or the trigger is held. With an `end`, the end's
// trigger is entered from any state and nothing leaves it: the other
// triggers play only from rest or from one another.
std::shared_ptr<const AnimatorController> MakeController(std::shared_ptr<AnimationClip> rest,
                                                         SceneClips::TriggeredClips clips,
                                                         const std::vector<std::string>& holding,
                                                         const std::string& end) {
    // Copied first, because the clip is moved into its state on the next lines and the name is
    // needed for the transitions and the default state.
    const std::string restName = rest->Name;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = restName, .Clip = std::move(rest)});
    // The end trigger must also be in clips: its state and its parameter are added only by the
    // loop below.
    if (!end.empty()) {
        controller->AddTransition({.To = end, .Conditions = {{.Parameter = end}}});
    }
    for (auto& [trigger, clip] : clips) {
        const bool isEnd = !end.empty() && trigger == end;
        // Worked out before the clip is moved away below, as it reads clip->Loop.
        const bool rests =
            !isEnd && !clip->Loop && std::find(holding.begin(), holding.end(), trigger) == holding.end();
        controller->AddState({.Name = trigger, .Clip = std::move(clip)});
        controller->AddParameter({.Name = trigger, .Type = AnimatorController::ParameterType::Trigger});
        // The end gets its state and trigger but no way out, and its way in was added above.
        if (isEnd) {
            continue;
        }
        // Without an end, a trigger may enter from any state. With one, that would let it break
        // out of the end, so its sources are named one by one: rest here, the other triggers
        // below.
        if (end.empty()) {
            controller->AddTransition({.To = trigger, .Conditions = {{.Parameter = trigger}}});
        } else {
            controller->AddTransition({.From = restName, .To = trigger, .Conditions = {{.Parameter = trigger}}});
        }
        // Fired again while its clip plays, a trigger starts the clip over
        // (and with an end, another trigger's state gives way to it too).
        for (const auto& entry : clips) {
            // Only the names are read here, as the clips of earlier entries have already been
            // moved out. With triggers A, B and an end E, A is entered from rest, A and B, but not
            // from E.
            const std::string& from = entry.first;
            if (from == trigger || (!end.empty() && from != end)) {
                controller->AddTransition({.From = from, .To = trigger, .Conditions = {{.Parameter = trigger}}});
            }
        }
        // The exit time of 1 is the clip's end, so the clip plays through before the animator goes
        // back to rest.
        if (rests) {
            controller->AddTransition({.From = trigger, .To = restName, .HasExitTime = true, .ExitTime = 1.0f});
        }
    }
    controller->SetDefaultState(restName);
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> SceneClips::Controller(TriggeredClips clips,
                                                                const std::vector<std::string>& holding) {
    // The rest clip is given no curves, so it animates no property of the object.
    return MakeController(AnimationClip::Make(RestState, 1.0f), std::move(clips), holding, {});
}

std::shared_ptr<const AnimatorController> SceneClips::Controller(std::shared_ptr<AnimationClip> rest,
                                                                TriggeredClips clips, const std::string& end) {
    return MakeController(std::move(rest), std::move(clips), {}, end);
}

// The keys are passed on in the order given, with no sorting here.
AnimationCurve SceneClips::Curve(std::initializer_list<std::pair<float, Vec3>> keys,
                                 AnimationCurve::Interpolation interpolation) {
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (const auto& key : keys) {
        frames.push_back({key.first, Key(key.second)});
    }
    return AnimationCurve(std::move(frames), interpolation);
}

Engine::Animator& SceneClips::Attach(Engine::GameObject& object, std::shared_ptr<const AnimatorController> controller) {
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(std::move(controller));
    return animator;
}

// Each beat reaches the offset at 40% of its length and uses the other 60% to return, so the way
// out is quicker. With 2 beats in 1 second the keys are rest at 0, out at 0.2, rest at 0.5, out at
// 0.7 and rest at 1.
std::shared_ptr<AnimationClip> SceneClips::Nudge(std::string name, std::string path, AnimationClip::Property property,
                                                 const Vec3& rest, const Vec3& offset, int beats, float seconds) {
    auto clip = AnimationClip::Make(std::move(name), seconds);
    std::vector<Keyframe> keys{{0.0f, Key(rest)}};
    // At least one beat, which also keeps the division below from dividing by zero.
    const int count = std::max(beats, 1);
    const float beat = seconds / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float start = beat * static_cast<float>(i);
        keys.push_back({start + 0.4f * beat, Key(rest + offset)});
        keys.push_back({start + beat, Key(rest)});
    }
    clip->Animate(std::move(path), property, AnimationCurve(std::move(keys), AnimationCurve::Interpolation::Smooth));
    return clip;
}

std::shared_ptr<AnimationClip> SceneClips::Pop(std::string name, std::string path, const Vec3& rest, float peak,
                                               int beats, float seconds) {
    // The offset is the growth alone: a rest scale of 2 with a peak of 1.2 gives 0.4, so the top
    // is 2.4. A peak below 1 shrinks the object instead.
    return Nudge(std::move(name), std::move(path), AnimationClip::Property::LocalScale, rest, rest * (peak - 1.0f),
                 beats, seconds);
}

std::shared_ptr<AnimationClip> SceneClips::Shake(std::string name, std::string path, AnimationClip::Property property,
                                                 const Vec3& rest, const Vec3& swing, int swings, float seconds) {
    auto clip = AnimationClip::Make(std::move(name), seconds);
    // The first and last keys are at rest, so a single swing would have no key between them and
    // nothing would move.
    const int count = std::max(swings, 2);
    std::vector<Keyframe> keys;
    for (int i = 0; i <= count; ++i) {
        // Odd keys go to the plus side and even ones to the minus side, with both ends held at
        // rest.
        const float side = i == 0 || i == count ? 0.0f : (i % 2 == 0 ? -1.0f : 1.0f);
        // Dividing by count + 1 makes the swings shrink evenly. With 4 swings, the keys between
        // the ends are at +0.8, -0.6 and +0.4 of the swing.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count + 1);
        keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(count), Key(rest + swing * (side * fade))});
    }
    clip->Animate(std::move(path), property, AnimationCurve(std::move(keys), AnimationCurve::Interpolation::Smooth));
    return clip;
}

std::shared_ptr<AnimationClip> SceneClips::Hop(std::string name, std::string path, const Vec3& rest, float height,
                                               int hops, float seconds) {
    auto clip = AnimationClip::Make(std::move(name), seconds);
    const int count = std::max(hops, 1);
    const float hop = seconds / static_cast<float>(count);
    std::vector<Keyframe> keys{{0.0f, Key(rest)}};
    for (int i = 0; i < count; ++i) {
        const float start = hop * static_cast<float>(i);
        // The height is divided by the hop's number: a height of 3 over 3 hops gives 3, 1.5 and 1.
        // Each hop still takes the same time, with its top at 45% of it.
        const float lift = height / static_cast<float>(i + 1);
        keys.push_back({start + 0.45f * hop, Key(rest + Vec3(0.0f, lift, 0.0f))});
        keys.push_back({start + hop, Key(rest)});
    }
    clip->Animate(std::move(path), AnimationClip::Property::LocalPosition,
                  AnimationCurve(std::move(keys), AnimationCurve::Interpolation::Smooth));
    return clip;
}

std::shared_ptr<AnimationClip> SceneClips::Move(std::string name, std::string path, AnimationClip::Property property,
                                                const Vec3& from, const Vec3& to, float seconds,
                                                AnimationCurve::Interpolation interpolation) {
    auto clip = AnimationClip::Make(std::move(name), seconds);
    // Only two poses are given, so the clip ends on `to` and not on a rest value.
    clip->Animate(std::move(path), property, AnimationCurve::FromTo(seconds, Key(from), Key(to), interpolation));
    return clip;
}

} // namespace Utilities
