#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Context;
}

namespace ThrowBulk {

// The first finger's state for the frame, read once per frame by the aiming
// step. Positions are pixels; TouchPosition is a fraction of the screen.
class InputManager {
public:
    static constexpr float _defaultMultiplier = 0.5f;
    static constexpr float _editorMultiplier = 40.0f;

    InputManager() = delete;

    static void Update(Engine::Context& context);
    static Engine::Vec2 TouchPosition();
    static bool Began() { return _began; }
    static bool Ended() { return _ended; }
    static bool Moved() { return _moved; }
    static bool Handling() { return _handling; }
    static bool Stationary() { return _stationary; }
    // Movement this frame on the two axes, scaled by the screen's shape.
    static Engine::Vec2 DragVector() { return Engine::Vec2(_xAxis, _yAxis); }
    static float DragDistance();
    static Engine::Vec2 MovePosition() { return _touchPos; }
    // Degrees of the drag vector from the screen's x axis.
    static float Angle();
    static float WindowAspect();
    static void Reset();

    static inline bool disableInput = false;

private:
    static inline bool _handling = false;
    static inline bool _began = false;
    static inline bool _ended = false;
    static inline bool _moved = false;
    static inline bool _stationary = false;
    static inline float _xAxis = 0.0f;
    static inline float _yAxis = 0.0f;
    static inline Engine::Vec2 _touchPos{0.0f};
    static inline Engine::Vec2 _screen{1.0f};
};

} // namespace ThrowBulk
