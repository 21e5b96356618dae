/*
 * Shapes tween progress: Evaluate turns linear progress into eased progress with one closed
 * formula per curve, and ParseEase turns a curve's text name into its enum value. Nothing is
 * stored between calls, so equal inputs give equal results. Progress is expected in [0, 1] and is
 * not clamped here. Most curves run from 0 to 1, but Punch and Shake return to 0, and the Back and
 * Elastic curves leave the range on the way.
 */
#include "engine/tweens/Easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;

// Four parabolas of equal steepness, each shifted along t and lifted so that neighbours meet at 1.
// The second spans 1/2.75 to 2/2.75 and dips to 0.75 in its middle; the later dips are shallower,
// to 0.9375 and 0.984375. At t = 1 the last piece gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c2 = c1 * 1.525f;
    // c3 - c1 is 1, which makes InBack land on 1 at t = 1 after dipping to about -0.1 near t =
    // 0.42.
    constexpr float c3 = c1 + 1.0f;
    constexpr float c4 = (2.0f * Pi) / 3.0f;
    constexpr float c5 = (2.0f * Pi) / 4.5f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The InOut curves join two half-size copies at t = 0.5, the second one mirrored: here 0.25
    // gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine: return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
    // 0. OutExpo pins its end for the same reason.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // The root needs t within [-1, 1]; beyond that the result is NaN.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - std::pow(t, 2.0f));
    case Ease::OutCirc: return std::sqrt(1.0f - std::pow(t - 1.0f, 2.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - std::pow(2.0f * t, 2.0f))) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    case Ease::InElastic:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        // A sine with a period of 0.3 in t, under an envelope that doubles every 0.1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    case Ease::InOutElastic:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f + 1.0f;
    // The falling bounce turned half a circle, so the small bounces come first.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    // A fading sine added to t. The fade and the extra gain both vanish at t = 1, which leaves
    // exactly 1.
    case Ease::Spring: {
        const float s = std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t;
        return s * (1.0f + (1.2f * (1.0f - t)));
    }
    // Three half-waves under a linear fade: about 0.83 at t = 1/6 and -0.5 at t = 0.5.
    case Ease::Punch:
        // Out and back: ends where it started.
        return t >= 1.0f ? 0.0f : std::sin(t * Pi * 3.0f) * (1.0f - t);
    case Ease::Shake:
        return t >= 1.0f ? 0.0f : std::sin(t * Pi * 8.0f) * (1.0f - t);
    }
    // Reached only by a value outside the enum's named cases, which then acts as Linear.
    return t;
}

// Matches the whole name, case included. On failure out keeps its old value, so a caller can
// preset a default.
bool ParseEase(std::string_view name, Ease& out) {
    // The size is written by hand and must equal the number of entries. Too small fails to
    // compile; too large leaves empty names that would match empty text as Linear.
    static constexpr std::array<std::pair<std::string_view, Ease>, 35> Names{{
        {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"Spring", Ease::Spring},       {"Punch", Ease::Punch},
        {"Shake", Ease::Shake},           {"None", Ease::Linear},
    }};
    for (const auto& [text, value] : Names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

} // namespace Engine
