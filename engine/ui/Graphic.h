#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class FontLibrary;
class QuadBatch;

// What a graphic needs to draw itself into a canvas batch.
struct UiDrawState {
    const Canvas& Target;
    float ScaleFactor = 1.0f; // screen pixels per canvas unit
    float Alpha = 1.0f;       // from the canvas groups above
    FontLibrary& Fonts;
};

// Base of everything a canvas draws: image, raw image, text. It needs a
// RectTransform on its object (added on Awake when missing).
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    // Set by a button to show its state; multiplies the colour.
    void SetStateTint(const Color& tint) { _stateTint = tint; }
    const Color& StateTint() const { return _stateTint; }
    // Whether the pointer can hit it (and so be blocked by it).
    bool RaycastTarget = true;

    RectTransform& Rect() const;
    // Appends this graphic's quads in screen pixels.
    virtual void Populate(QuadBatch& batch, const UiDrawState& state) = 0;
    // Whether a screen point (pixels) falls on the graphic.
    virtual bool HitTest(const Vec2& screen, float scaleFactor) const;

protected:
    void Awake() override;
    Color DrawColor(float alpha) const;
    UI::Rect ScreenRect(float scaleFactor) const;

private:
    Color _color = Colors::White;
    Color _stateTint = Colors::White;
};

} // namespace Engine
