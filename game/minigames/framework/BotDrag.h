#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace Engine {
class Camera;
class PointerInput;
} // namespace Engine

namespace Utilities {

// A bot's finger carrying one thing onto its place, a frame at a time, as
// the drag-and-drop kinds' bots play: it presses at `from`, slides to `to`
// in even steps over the drag frames, holds there until the kind's test
// lets go (told how many frames it has held), releases at `to` and then
// waits until the kind's settle test (told the frames since the release)
// says the thing has come to rest. Each kind chooses what to carry where.
class BotDrag {
public:
    using FrameTest = std::function<bool(int frames)>;
    // While holding, the finger rests, or wiggles a pixel each frame (the
    // last one too, before it lets go) so that the drag goes on: a note
    // that catches up under it still hears where it is (sorting's piles
    // lift under it).
    enum class Hold { Still, Wiggling };

    explicit BotDrag(int dragFrames, int pointerId = 0, Hold hold = Hold::Still)
        : _dragFrames(dragFrames), _pointerId(pointerId), _hold(hold) {}

    // Where a world point shows on screen through the camera; the origin without one.
    static Engine::Vec2 ScreenOf(const Engine::Camera* camera, const Engine::Vec3& world);

    bool IsIdle() const { return _phase == Phase::Idle; }
    // Down on the screen: sliding or holding.
    bool IsPressed() const { return _phase == Phase::Slide || _phase == Phase::Hold; }

    void Press(Engine::PointerInput& pointer, const Engine::Vec2& from, const Engine::Vec2& to);
    // One frame of the drag; true on the frame the finger lets go. Idle
    // again the frame `settled` first holds.
    bool Step(Engine::PointerInput& pointer, const FrameTest& letGo, const FrameTest& settled);
    // Lets go at once where it was heading (the level ended under the
    // finger); idle afterwards.
    void Cancel(Engine::PointerInput& pointer);

private:
    enum class Phase { Idle, Slide, Hold, Settle };

    int _dragFrames;
    int _pointerId;
    Hold _hold;
    Phase _phase = Phase::Idle;
    int _frame = 0;
    Engine::Vec2 _from{0.0f};
    Engine::Vec2 _to{0.0f};
};

} // namespace Utilities
