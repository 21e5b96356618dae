/*
 * Computes rectangles on demand by recursing up the parents, with no cached layout to refresh.
 * Place keeps the unscaled layout apart from the offset and factor gathered from the ancestors'
 * scales, so scaling a parent never changes its children's layout sizes. CanvasRect applies both,
 * adding this object's own scale last.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void RectTransform::Stretch(const Vec4& margins) {
    _anchorMin = Vec2(0.0f);
    _anchorMax = Vec2(1.0f);
    _pivot = Vec2(0.5f);
    _sizeDelta = Vec2(-(margins.x + margins.z), -(margins.y + margins.w));
    // Margins of 10 and 30 in a parent 100 wide give a size delta of -40 and a position of -10, so
    // the rectangle runs from 10 to 70.
    _anchoredPosition = Vec2((margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f);
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

RectTransform::Placement RectTransform::Place() const {
    // The canvas itself spans the whole canvas, whatever its own values.
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        return Placement{UI::Rect{Vec2(0.0f), canvas->CanvasSize()}, Vec2(0.0f), Vec2(1.0f)};
    }
    // With no parent rectangle or canvas, anchors collapse to the origin and the size is just the
    // size delta.
    Placement parent{UI::Rect{Vec2(0.0f), Vec2(0.0f)}, Vec2(0.0f), Vec2(1.0f)};
    GameObject* parentObject = Owner().Parent();
    if (parentObject != nullptr) {
        if (const RectTransform* parentRect = parentObject->GetComponent<RectTransform>()) {
            const Placement above = parentRect->Place();
            // The parent's own scale about its pivot, then its chain.
            const Vec2 pivot = above.Layout.Min + above.Layout.Size() * parentRect->_pivot;
            parent.Layout = above.Layout;
            parent.Factor = above.Factor * parentRect->_scale;
            // Scaling about a pivot p equals scaling about 0 and then shifting by p - scale * p.
            // With pivot 100 and scale 2 the shift is -100, so 150 lands on 200.
            parent.Offset = above.Offset + above.Factor * (pivot - parentRect->_scale * pivot);
        } else if (const Canvas* canvas = parentObject->GetComponentInParent<Canvas>()) {
            // A parent without a RectTransform is passed over, and the anchors refer to the whole
            // canvas.
            parent.Layout = UI::Rect{Vec2(0.0f), canvas->CanvasSize()};
        }
    }
    const Vec2 parentSize = parent.Layout.Size();
    const Vec2 anchorMin = parent.Layout.Min + parentSize * _anchorMin;
    const Vec2 anchorMax = parent.Layout.Min + parentSize * _anchorMax;
    // Equal anchors leave the size delta as the full size; spread anchors make it an addition to
    // the span between them.
    const Vec2 size = (anchorMax - anchorMin) + _sizeDelta;
    const Vec2 pivot = anchorMin + (anchorMax - anchorMin) * _pivot + _anchoredPosition;
    const Vec2 min = pivot - size * _pivot;
    return Placement{UI::Rect{min, min + size}, parent.Offset, parent.Factor};
}

UI::Rect RectTransform::LocalRect() const { return Place().Layout; }

UI::Rect RectTransform::CanvasRect() const {
    const Placement p = Place();
    if (GetComponent<Canvas>() != nullptr) {
        return p.Layout;
    }
    const Vec2 pivot = p.Layout.Min + p.Layout.Size() * _pivot;
    const Vec2 min = pivot + (p.Layout.Min - pivot) * _scale;
    const Vec2 max = pivot + (p.Layout.Max - pivot) * _scale;
    UI::Rect rect{p.Offset + p.Factor * min, p.Offset + p.Factor * max};
    // A negative scale mirrors; keep Min below Max.
    return UI::Rect{glm::min(rect.Min, rect.Max), glm::max(rect.Min, rect.Max)};
}

} // namespace Engine
