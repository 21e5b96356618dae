/*
 * Stores a colour as four floats, opaque white by default, with builders from bytes and hex and
 * blends that treat each component alike. Components are not clamped on the way in.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

// Linear RGBA colour with components in [0, 1].
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xRRGGBB
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives red 1, green 128 / 255 or about 0.502, and blue 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return LerpUnclamped(a, b, t);
    }
    static Color LerpUnclamped(const Color& a, const Color& b, float t) {
        // A t outside 0 to 1 extrapolates: from 0 to 1 at 1.5 gives 1.5.
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Black underneath, so halfway from Clear to White is half-transparent grey.
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
} // namespace Colors

} // namespace Engine
