#pragma once

#include "engine/core/Math.h"

namespace Engine {
struct Finger;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// A finger as the chase reads it, taken from the engine's finger tracker
// for one physics step.
struct LeanFinger {
    int Index = 0;
    float Age = 0.0f;
    bool Set = false;     // down now
    bool LastSet = false; // down at the previous frame
    bool Tap = false;
    int TapCount = 0;
    bool Swipe = false;
    bool Expired = false; // lifted this frame
    float LastPressure = 1.0f;
    float Pressure = 1.0f;
    Engine::Vec2 StartScreenPosition{0.0f};
    Engine::Vec2 LastScreenPosition{0.0f};
    Engine::Vec2 ScreenPosition{0.0f};
    bool StartedOverGui = false;

    Engine::Vec2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }

    static LeanFinger From(const Engine::Finger& finger);
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
