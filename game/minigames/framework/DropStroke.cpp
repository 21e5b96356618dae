/*
 * Plays one press, drag, hold and release through the pointer queue, one Step call per frame after
 * Start. With the default shape Step returns true on call 33: 18 for the drag, 12 for the hold and
 * 3 to settle.
 */
#include "game/minigames/framework/DropStroke.h"

#include "engine/input/PointerInput.h"

namespace Utilities {

void DropStroke::Start(Engine::PointerInput& pointer, const Engine::Vec2& from, const Engine::Vec2& to) {
    _from = from;
    _to = to;
    pointer.QueuePress(_shape.PointerId, _from);
    _phase = Phase::Drag;
    _frame = 0;
}

bool DropStroke::Step(Engine::PointerInput& pointer) {
    switch (_phase) {
    case Phase::Drag: {
        ++_frame;
        // The frame is counted first, so frame 9 of 18 gives 0.5 and the last lands exactly on the
        // drop point.
        const float t = static_cast<float>(_frame) / static_cast<float>(_shape.DragFrames);
        pointer.QueueMove(_shape.PointerId, _from + (_to - _from) * t);
        if (_frame >= _shape.DragFrames) {
            _phase = Phase::Hold;
            _frame = 0;
        }
        return false;
    }
    case Phase::Hold:
        pointer.QueueMove(_shape.PointerId, _to + Engine::Vec2((_frame % 2 == 0) ? 1.0f : -1.0f, 0.0f));
        if (++_frame >= _shape.HoldFrames) {
            pointer.QueueRelease(_shape.PointerId, _to);
            _phase = Phase::Released;
            _frame = 0;
        }
        return false;
    case Phase::Released:
        return ++_frame > SettleFrames;
    }
    return true;
}

} // namespace Utilities
