#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

// A 3D item placed on the floating items' shared rectangle the way a UI
// rectangle sits in its parent: an anchor point of the rectangle, a pivot
// of the item and an offset, in world units.
class Rect3DOverlayUIElement : public Engine::Component {
public:
    struct Rect {
        Engine::Vec2 Position{0.0f};
        Engine::Vec2 Size{1.0f};
    };
    static constexpr Engine::Vec2 HalfVector{0.5f, 0.5f};

    Rect RectTransform;
    Engine::Vec2 Anchor{0.5f, 0.5f};
    Engine::Vec2 Pivot{0.5f, 0.5f};

    void UpdatePositionInWorldRect(const Engine::Vec3& topLeft, const Engine::Vec3& bottomRight);
};

} // namespace UI
