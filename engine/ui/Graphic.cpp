/*
 * Gives graphics their shared geometry and colour: the RectTransform's canvas rectangle scaled to
 * pixels, and the own colour multiplied by state tint and group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        Owner().AddComponent<RectTransform>();
    }
}

RectTransform& Graphic::Rect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    // Also covers calls made before Awake has added the component. The reference returned belongs
    // to the object.
    if (rect == nullptr) {
        rect = &Owner().AddComponent<RectTransform>();
    }
    return *rect;
}

Color Graphic::DrawColor(float alpha) const {
    return Color{_color.R * _stateTint.R, _color.G * _stateTint.G, _color.B * _stateTint.B, _color.A * _stateTint.A * alpha};
}

UI::Rect Graphic::ScreenRect(float scaleFactor) const {
    const UI::Rect rect = Rect().CanvasRect();
    return UI::Rect{rect.Min * scaleFactor, rect.Max * scaleFactor};
}

bool Graphic::HitTest(const Vec2& screen, float scaleFactor) const { return ScreenRect(scaleFactor).Contains(screen); }

} // namespace Engine
