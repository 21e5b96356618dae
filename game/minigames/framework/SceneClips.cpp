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

constexpr const char* RestState = "Rest";

Vec4 Key(const Vec3& value) { return Vec4(value.x, value.y, value.z, 0.0f); }

} // namespace

std::shared_ptr<const AnimatorController> SceneClips::Controller(TriggeredClips clips,
                                                                const std::vector<std::string>& holding) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = RestState, .Clip = AnimationClip::Make(RestState, 1.0f)});
    for (auto& [trigger, clip] : clips) {
        const bool rests = !clip->Loop && std::find(holding.begin(), holding.end(), trigger) == holding.end();
        controller->AddState({.Name = trigger, .Clip = std::move(clip)});
        controller->AddParameter({.Name = trigger, .Type = AnimatorController::ParameterType::Trigger});
        controller->AddTransition({.To = trigger, .Conditions = {{.Parameter = trigger}}});
        // Fired again while its clip plays, a trigger starts the clip over.
        controller->AddTransition({.From = trigger, .To = trigger, .Conditions = {{.Parameter = trigger}}});
        if (rests) {
            controller->AddTransition({.From = trigger, .To = RestState, .HasExitTime = true, .ExitTime = 1.0f});
        }
    }
    return controller;
}

Engine::Animator& SceneClips::Attach(Engine::GameObject& object, std::shared_ptr<const AnimatorController> controller) {
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(std::move(controller));
    return animator;
}

std::shared_ptr<AnimationClip> SceneClips::Nudge(std::string name, std::string path, AnimationClip::Property property,
                                                 const Vec3& rest, const Vec3& offset, int beats, float seconds) {
    auto clip = AnimationClip::Make(std::move(name), seconds);
    std::vector<Keyframe> keys{{0.0f, Key(rest)}};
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
    return Nudge(std::move(name), std::move(path), AnimationClip::Property::LocalScale, rest, rest * (peak - 1.0f),
                 beats, seconds);
}

std::shared_ptr<AnimationClip> SceneClips::Shake(std::string name, std::string path, AnimationClip::Property property,
                                                 const Vec3& rest, const Vec3& swing, int swings, float seconds) {
    auto clip = AnimationClip::Make(std::move(name), seconds);
    const int count = std::max(swings, 2);
    std::vector<Keyframe> keys;
    for (int i = 0; i <= count; ++i) {
        const float side = i == 0 || i == count ? 0.0f : (i % 2 == 0 ? -1.0f : 1.0f);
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
    clip->Animate(std::move(path), property, AnimationCurve::FromTo(seconds, Key(from), Key(to), interpolation));
    return clip;
}

} // namespace Utilities
