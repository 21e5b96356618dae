#pragma once

#include "engine/core/Math.h"

namespace Engine {
class PointerInput;
}

namespace Utilities {

// How a bot drops a note on a pile, as a player with a mouse would: a press
// where the note is, a straight drag to the drop point over DragFrames
// frames, a hold of HoldFrames frames with small moves that keep the drag
// alive while the note catches up (so a pile under it can lift), the
// release, and a few frames for the note to fly off before the next.
class DropStroke {
public:
    static constexpr int SettleFrames = 2;

    struct Shape {
        int PointerId = 0;
        int DragFrames = 18;
        int HoldFrames = 12;
    };

    explicit DropStroke(const Shape& shape) : _shape(shape) {}

    // Presses at from; the next frames drag to to.
    void Start(Engine::PointerInput& pointer, const Engine::Vec2& from, const Engine::Vec2& to);
    // One frame of the stroke; true on the frame it is over (the release
    // is then a few frames old).
    bool Step(Engine::PointerInput& pointer);

private:
    enum class Phase { Drag, Hold, Released };

    Shape _shape;
    Phase _phase = Phase::Drag;
    int _frame = 0;
    Engine::Vec2 _from{0.0f};
    Engine::Vec2 _to{0.0f};
};

} // namespace Utilities
