#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

struct Keyframe {
    float Time = 0.0f; // seconds into the clip
    Vec4 Value{0.0f};  // one to four channels, as the property needs
};

// Keyframes of up to four values over time. Before the first key the first
// value holds, after the last key the last.
class AnimationCurve {
public:
    enum class Interpolation {
        Linear,
        Smooth, // eases out of and into every key
        Step,   // holds each key until the next
    };

    AnimationCurve() = default;
    // Keys are sorted by time here.
    AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Linear);

    static AnimationCurve Constant(const Vec4& value) { return AnimationCurve({{0.0f, value}}); }
    static AnimationCurve FromTo(float duration, const Vec4& from, const Vec4& to,
                                 Interpolation interpolation = Interpolation::Linear) {
        return AnimationCurve({{0.0f, from}, {duration, to}}, interpolation);
    }

    Vec4 Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
    Interpolation _interpolation = Interpolation::Linear;
};

} // namespace Engine
