/*
 * Keeps keyframes sorted by time, which the search in Evaluate relies on, and blends the two keys
 * around the requested time.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

Vec4 AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return Vec4(0.0f);
    }
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // Finds the first key later than time. The two checks above guarantee that it exists and has a
    // key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    // For keys at 0 and 2 and a time of 0.5, t is 0.25; Smooth turns it into 0.15625 and Step into
    // 0.
    float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
    switch (_interpolation) {
    case Interpolation::Linear: break;
    case Interpolation::Smooth: t = t * t * (3.0f - 2.0f * t); break;
    case Interpolation::Step: t = 0.0f; break;
    }
    return a.Value + (b.Value - a.Value) * t;
}

} // namespace Engine
