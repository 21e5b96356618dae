/*
 * Plays a drag as queued pointer events: Press starts it, then Step must be called once per frame
 * to take it through slide, hold, release and settling. _frame restarts in each phase, so both
 * tests count from 1.
 */
#include "game/minigames/framework/BotDrag.h"

#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"

namespace Utilities {

Engine::Vec2 BotDrag::ScreenOf(const Engine::Camera* camera, const Engine::Vec3& world) {
    if (camera == nullptr) {
        return Engine::Vec2(0.0f);
    }
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return Engine::Vec2(screen.x, screen.y);
}

void BotDrag::Press(Engine::PointerInput& pointer, const Engine::Vec2& from, const Engine::Vec2& to) {
    _from = from;
    _to = to;
    pointer.QueuePress(_pointerId, _from);
    _frame = 0;
    _phase = Phase::Slide;
}

bool BotDrag::Step(Engine::PointerInput& pointer, const FrameTest& letGo, const FrameTest& settled) {
    switch (_phase) {
    case Phase::Idle: return false;
    case Phase::Slide:
        ++_frame;
        // With 4 drag frames the moves land at 1/4, 2/4, 3/4 and then on the target itself.
        pointer.QueueMove(_pointerId, glm::mix(_from, _to, static_cast<float>(_frame) / static_cast<float>(_dragFrames)));
        if (_frame >= _dragFrames) {
            _frame = 0;
            _phase = Phase::Hold;
        }
        return false;
    case Phase::Hold:
        if (_hold == Hold::Wiggling) {
            // Even frames sit one pixel right of the target and odd ones one pixel left, so each
            // move differs from the last.
            pointer.QueueMove(_pointerId, _to + Engine::Vec2(_frame % 2 == 0 ? 1.0f : -1.0f, 0.0f));
        }
        ++_frame;
        if (!letGo(_frame)) {
            return false;
        }
        pointer.QueueRelease(_pointerId, _to);
        _frame = 0;
        _phase = Phase::Settle;
        return true;
    case Phase::Settle:
        if (settled(++_frame)) {
            _phase = Phase::Idle;
        }
        return false;
    }
    return false;
}

void BotDrag::Cancel(Engine::PointerInput& pointer) {
    // In Settle the finger is already up, so no second release is queued.
    if (IsPressed()) {
        pointer.QueueRelease(_pointerId, _to);
    }
    _phase = Phase::Idle;
}

} // namespace Utilities
