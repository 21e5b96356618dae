/*
 * Stores channels and events, and poses an object by evaluating each channel's curve at one time
 * and writing the value to its target. Sample fires no events and does not wrap or clamp the time
 * to Length, so both are up to the caller.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {

AnimationClip& AnimationClip::Animate(std::string path, Property property, AnimationCurve curve) {
    _channels.push_back(Channel{std::move(path), property, std::move(curve), {}});
    return *this;
}

AnimationClip& AnimationClip::AnimateCustom(std::string path, Setter setter, AnimationCurve curve) {
    _channels.push_back(Channel{std::move(path), Property::Custom, std::move(curve), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string key) {
    _events.push_back(Event{normalizedTime, std::move(key)});
    // The stable sort keeps events with the same time in the order they were added.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const Event& a, const Event& b) { return a.NormalizedTime < b.NormalizedTime; });
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const Channel& channel : _channels) {
        GameObject* target = channel.Path.empty() ? &root : root.Find(channel.Path);
        if (target == nullptr || channel.Curve.IsEmpty()) {
            continue;
        }
        const Vec4 value = channel.Curve.Evaluate(time);
        Transform& t = target->GetTransform();
        switch (channel.Target) {
        case Property::LocalPosition: t.SetLocalPosition(Vec3(value)); break;
        case Property::LocalEulerAngles: t.SetLocalEulerAngles(Vec3(value)); break;
        case Property::LocalScale: t.SetLocalScale(Vec3(value)); break;
        case Property::Active:
            // The root's own active state is never changed here. A child is switched only when its
            // state differs, so sampling every frame does not repeat SetActive.
            if (target != &root && target->ActiveSelf() != (value.x >= 0.5f)) {
                target->SetActive(value.x >= 0.5f);
            }
            break;
        case Property::Custom:
            // The setter is empty if Custom was passed to Animate, and calling an empty
            // std::function would throw.
            if (channel.Apply) {
                channel.Apply(*target, value);
            }
            break;
        }
    }
}

} // namespace Engine
