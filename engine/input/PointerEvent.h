#pragma once

#include "engine/core/Math.h"

namespace Engine {

// One pointer (mouse or finger) event as the scene delivers it.
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    int PointerId = 0;
    Phase Kind = Phase::Down;
    Vec2 ScreenPosition{0.0f};   // pixels, origin bottom-left, y up
    Vec2 Delta{0.0f};            // pixels moved since the previous event of this pointer
    Vec2 PressPosition{0.0f};    // where this pointer went down
    double Time = 0.0;           // unscaled time of the event
};

} // namespace Engine
