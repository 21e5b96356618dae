#pragma once

#include "engine/input/PointerEvent.h"

#include <memory>
#include <vector>

namespace Engine {

class HumanTouch;

// Pointer state for the frame: raw presses, moves and releases (from the
// window or a script) are queued and turned into this frame's events when
// the frame begins. Screen coordinates are pixels, origin bottom-left, y up.
class PointerInput {
public:
    struct Pointer {
        int Id = 0;
        Vec2 Position{0.0f};
        Vec2 PressPosition{0.0f};
        Vec2 Delta{0.0f};
        bool Down = false;
        bool PressedThisFrame = false;
        bool ReleasedThisFrame = false;
    };

    PointerInput();
    ~PointerInput();

    void QueuePress(int pointerId, Vec2 screen);
    void QueueMove(int pointerId, Vec2 screen);
    void QueueRelease(int pointerId, Vec2 screen);

    // Frame loop: applies the queue; time is the frame's unscaled time.
    void BeginFrame(double time);

    // From now on queued input reaches the frame through this finger, late
    // and off its mark as a person's would; nullptr: at once, as queued.
    void SetHumanTouch(std::unique_ptr<HumanTouch> touch);
    // The finger in use, or nullptr; valid until the next SetHumanTouch.
    HumanTouch* GetHumanTouch() const { return _human.get(); }
    // True once everything queued has reached a frame. A bot that waits for
    // this before its next gesture presses once per decision, as a person
    // does, even when a human-like finger holds its touches back a while.
    bool IsSettled() const;

    // This frame's events in the order they happened.
    const std::vector<PointerEvent>& FrameEvents() const { return _frameEvents; }
    // Pointers that are down, or went up this frame.
    const std::vector<Pointer>& Pointers() const { return _pointers; }
    const Pointer* Find(int pointerId) const;
    int DownCount() const;

    // The first pointer, as a mouse: button 0 only.
    bool IsDown() const;
    bool WentDown() const;
    bool WentUp() const;
    Vec2 Position() const { return _lastPosition; }

private:
    struct Raw {
        PointerEvent::Phase Kind;
        int PointerId;
        Vec2 Screen;
    };
    Pointer& Slot(int pointerId);
    void Queue(PointerEvent::Phase kind, int pointerId, Vec2 screen);

    std::vector<Raw> _queue;
    std::vector<PointerEvent> _frameEvents;
    std::vector<Pointer> _pointers;
    Vec2 _lastPosition{0.0f};
    std::unique_ptr<HumanTouch> _human;
    double _time = 0.0;
};

} // namespace Engine
