#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Camera;
class GameObject;

// What lies under a screen point, as one provider sees it.
struct PointerHit {
    GameObject* Object = nullptr; // receives the pointer hooks
    Vec3 WorldPoint{0.0f};
    Vec3 WorldNormal{0.0f};
    float Distance = 0.0f;
    Camera* Through = nullptr; // the camera that saw it; nullptr for screen-space UI
};

// Something that can claim a pointer position: the UI toolkit with its
// screen rectangles, or a camera's raycast into the physics world. The
// pointer router asks providers from the highest priority down and the
// first hit wins, so UI in front blocks what is beneath it.
class PointerTargetProvider {
public:
    virtual ~PointerTargetProvider() = default;

    // Screen-space UI uses 1000 and up; cameras use their depth.
    virtual float PointerPriority() const = 0;
    virtual std::optional<PointerHit> PickAt(const Vec2& screen) = 0;
};

} // namespace Engine
