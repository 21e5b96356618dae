#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

namespace UI {
// A rectangle in canvas units (origin bottom-left, y up).
struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(const Vec2& p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};
} // namespace UI

// Where a UI element sits inside its parent's rectangle. Anchors are
// fractions of the parent rectangle; with both anchors equal, SizeDelta is
// the size, otherwise it is added to the stretched span. AnchoredPosition
// moves the pivot from its anchored place. Scale works about the pivot and
// carries down to the children. All values are in canvas units (the
// canvas reference resolution), so one layout fits every screen.
class RectTransform : public Component {
public:
    const Vec2& AnchorMin() const { return _anchorMin; }
    const Vec2& AnchorMax() const { return _anchorMax; }
    const Vec2& Pivot() const { return _pivot; }
    const Vec2& AnchoredPosition() const { return _anchoredPosition; }
    const Vec2& SizeDelta() const { return _sizeDelta; }
    const Vec2& Scale() const { return _scale; }
    void SetAnchorMin(const Vec2& anchor) { _anchorMin = anchor; }
    void SetAnchorMax(const Vec2& anchor) { _anchorMax = anchor; }
    void SetAnchors(const Vec2& min, const Vec2& max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(const Vec2& pivot) { _pivot = pivot; }
    void SetAnchoredPosition(const Vec2& position) { _anchoredPosition = position; }
    void SetSizeDelta(const Vec2& size) { _sizeDelta = size; }
    void SetScale(const Vec2& scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2(scale); }
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(const Vec4& margins = Vec4(0.0f));

    // The rectangle before this element's own scale, in its parent's space.
    UI::Rect LocalRect() const;
    // The rectangle on the canvas, with every scale up the chain applied.
    UI::Rect CanvasRect() const;
    // The canvas this element belongs to, or nullptr.
    Canvas* GetCanvas() const;

private:
    struct Placement {
        UI::Rect Layout;   // unscaled, in the parent's local space
        Vec2 Offset{0.0f}; // local-to-canvas: canvas = Offset + Factor * local
        Vec2 Factor{1.0f};
    };
    Placement Place() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0.0f};
    Vec2 _sizeDelta{100.0f};
    Vec2 _scale{1.0f};
};

} // namespace Engine
