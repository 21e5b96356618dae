/*
 * Draws a shape as at most two rectangles, an outline and then the body, after cutting it to the
 * fill amount. Hit testing uses the uncut shape, so the empty part of a bar still takes the
 * pointer.
 */
#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(QuadBatch& batch, const UiDrawState& state) {
    const UI::Rect rect = ScreenRect(state.ScaleFactor);
    const Vec2 half = rect.Size() * 0.5f;
    float radius = 0.0f;
    if (_shape == Shape::RoundedRect) {
        // Capped at half the shorter side: a radius of 50 on a 200x60 rectangle becomes 30.
        radius = std::min({_cornerRadius * state.ScaleFactor, half.x, half.y});
    } else if (_shape == Shape::Circle) {
        radius = std::min(half.x, half.y);
    }
    Vec2 min = rect.Min;
    Vec2 max = rect.Max;
    Vec2 uvMin(SpriteRect.x, SpriteRect.y);
    Vec2 uvMax(SpriteRect.z, SpriteRect.w);
    // Stays at 2, outside the 0 to 1 of a fill amount, unless the fill is radial.
    float radial = 2.0f;
    switch (Fill) {
    case FillMethod::None: break;
    case FillMethod::Horizontal:
        max.x = min.x + (max.x - min.x) * _fillAmount;
        // The texture range shrinks with the width, so the sprite is cropped, not squeezed: at
        // 0.25, 200 pixels become 50 and u runs from 0 to 0.25.
        uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * _fillAmount;
        break;
    case FillMethod::Vertical:
        max.y = min.y + (max.y - min.y) * _fillAmount;
        uvMax.y = uvMin.y + (uvMax.y - uvMin.y) * _fillAmount;
        break;
    case FillMethod::Radial360: radial = _fillAmount; break;
    }
    if (max.x <= min.x || max.y <= min.y || (Fill == FillMethod::Radial360 && _fillAmount <= 0.0f)) {
        return;
    }
    // Invisible parts (a clear image that only catches touches) draw nothing.
    if (OutlineWidth > 0.0f && OutlineColor.A * state.Alpha > 0.0f) {
        const float width = OutlineWidth * state.ScaleFactor;
        // Growing the radius by the border's width keeps both curves on the same centre.
        const float outlineRadius = _shape == Shape::Rectangle ? 0.0f : radius + width;
        // Added before the body, which then covers its middle.
        batch.AddRect(min - Vec2(width), max + Vec2(width), OutlineColor.WithAlpha(OutlineColor.A * state.Alpha),
                      nullptr, Vec2(0.0f), Vec2(1.0f), outlineRadius, radial);
    }
    const Color color = DrawColor(state.Alpha);
    if (color.A > 0.0f) {
        batch.AddRect(min, max, color, _sprite, uvMin, uvMax, radius, radial);
    }
}

bool Image::HitTest(const Vec2& screen, float scaleFactor) const {
    const UI::Rect rect = ScreenRect(scaleFactor);
    // Only circles get an exact test; the cut corners of a rounded rectangle still count as hits.
    if (_shape == Shape::Circle) {
        const Vec2 half = rect.Size() * 0.5f;
        const float radius = std::min(half.x, half.y);
        return glm::length(screen - rect.Center()) <= radius;
    }
    return rect.Contains(screen);
}

} // namespace Engine
