#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Camera;

// One pointer (mouse or finger) event as the scene delivers it.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    int PointerId = 0;
    Phase Kind = Phase::Down;
    Vec2 ScreenPosition{0.0f};   // pixels, origin bottom-left, y up
    Vec2 Delta{0.0f};            // pixels moved since the previous event of this pointer
    Vec2 PressPosition{0.0f};    // where this pointer went down
    double Time = 0.0;           // unscaled time of the event
    // Filled by the pointer router when a camera sees a collider under the
    // pointer: the hit point and normal in world space and that camera.
    // Screen-space UI leaves them empty.
    bool HasWorldPosition = false;
    Vec3 WorldPosition{0.0f};
    Vec3 WorldNormal{0.0f};
    Camera* Through = nullptr;
};

} // namespace Engine
