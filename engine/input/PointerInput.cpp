/*
 * Queues raw pointer input and, once per frame, replays it into per-pointer state and an ordered
 * list of events. Input goes straight into _queue, or first through the HumanTouch when one is
 * set, which BeginFrame drains with the new time. BeginFrame has to run before the frame's
 * queries, because the flags, deltas and events they read stand unchanged until its next call. A
 * released pointer stays listed for the rest of that frame.
 */
#include "engine/input/PointerInput.h"

#include "engine/input/HumanTouch.h"

#include <algorithm>

namespace Engine {

// Out of line, where HumanTouch is complete, so that the header need not
// include it (nearly every file sees the pointer input).
PointerInput::PointerInput() = default;
PointerInput::~PointerInput() = default;

// Destroys the previous finger. Entries already in _queue are not touched and still reach the next
// BeginFrame.
void PointerInput::SetHumanTouch(std::unique_ptr<HumanTouch> touch) { _human = std::move(touch); }

bool PointerInput::IsSettled() const { return _queue.empty() && (_human == nullptr || _human->IsIdle()); }

void PointerInput::QueuePress(int pointerId, Vec2 screen) { Queue(PointerEvent::Phase::Down, pointerId, screen); }
void PointerInput::QueueMove(int pointerId, Vec2 screen) { Queue(PointerEvent::Phase::Move, pointerId, screen); }
void PointerInput::QueueRelease(int pointerId, Vec2 screen) { Queue(PointerEvent::Phase::Up, pointerId, screen); }

// The finger gets the time of the last BeginFrame (0 before the first), since callers queue input
// without a time of their own.
void PointerInput::Queue(PointerEvent::Phase kind, int pointerId, Vec2 screen) {
    if (_human != nullptr) {
        _human->Push({.Kind = kind, .PointerId = pointerId, .Screen = screen}, _time);
        return;
    }
    _queue.push_back({kind, pointerId, screen});
}

// The reference points into _pointers, so a later call that adds a pointer can invalidate it.
PointerInput::Pointer& PointerInput::Slot(int pointerId) {
    for (auto& p : _pointers) {
        if (p.Id == pointerId) {
            return p;
        }
    }
    _pointers.push_back(Pointer{.Id = pointerId});
    return _pointers.back();
}

void PointerInput::BeginFrame(double time) {
    _time = time;
    // Has to come before the replay below, so that touches the finger lets go now take part in
    // this frame.
    if (_human != nullptr) {
        _human->Release(time, [this](const HumanTouch::Touch& touch) {
            _queue.push_back({touch.Kind, touch.PointerId, touch.Screen});
        });
    }
    // Pointers released last frame were kept until now so that WentUp could report them.
    std::erase_if(_pointers, [](const Pointer& p) { return !p.Down; });
    for (auto& p : _pointers) {
        p.PressedThisFrame = false;
        p.ReleasedThisFrame = false;
        p.Delta = Vec2(0.0f);
    }
    _frameEvents.clear();
    for (const Raw& raw : _queue) {
        Pointer& p = Slot(raw.PointerId);
        PointerEvent event{.PointerId = raw.PointerId, .Kind = raw.Kind, .ScreenPosition = raw.Screen, .Time = time};
        switch (raw.Kind) {
        case PointerEvent::Phase::Down:
            if (p.Down) {
                continue; // a second press without a release is noise
            }
            p.Down = true;
            p.PressedThisFrame = true;
            p.PressPosition = raw.Screen;
            p.Position = raw.Screen;
            break;
        case PointerEvent::Phase::Move:
            if (!p.Down) {
                // Hover: the mouse moves with no button held.
                event.Delta = raw.Screen - p.Position;
                p.Position = raw.Screen;
                event.PressPosition = p.PressPosition;
                _lastPosition = raw.Screen;
                _frameEvents.push_back(event);
                continue;
            }
            // The pointer sums the frame's moves while each event carries its own step: pressed at
            // x 10 and moved to 14 and then 20, the events say 4 and 6, the pointer 10.
            p.Delta += raw.Screen - p.Position;
            event.Delta = raw.Screen - p.Position;
            p.Position = raw.Screen;
            break;
        case PointerEvent::Phase::Up:
            if (!p.Down) {
                // A release with no press before it yields no event and leaves _lastPosition
                // alone.
                continue;
            }
            event.Delta = raw.Screen - p.Position;
            p.Down = false;
            // PressedThisFrame stays set, so a tap that starts and ends within one frame gives
            // WentDown and WentUp both true with IsDown false.
            p.ReleasedThisFrame = true;
            p.Position = raw.Screen;
            break;
        }
        event.PressPosition = p.PressPosition;
        _lastPosition = raw.Screen;
        _frameEvents.push_back(event);
    }
    _queue.clear();
    // A hover-only slot (never pressed) is not a pointer that is down.
    std::erase_if(_pointers, [](const Pointer& p) { return !p.Down && !p.ReleasedThisFrame; });
}

// The result points into _pointers; do not keep it past the next BeginFrame.
const PointerInput::Pointer* PointerInput::Find(int pointerId) const {
    for (const auto& p : _pointers) {
        if (p.Id == pointerId) {
            return &p;
        }
    }
    return nullptr;
}

int PointerInput::DownCount() const {
    return static_cast<int>(std::count_if(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.Down; }));
}

bool PointerInput::IsDown() const {
    const Pointer* p = Find(0);
    return p != nullptr && p->Down;
}

bool PointerInput::WentDown() const {
    const Pointer* p = Find(0);
    return p != nullptr && p->PressedThisFrame;
}

bool PointerInput::WentUp() const {
    const Pointer* p = Find(0);
    return p != nullptr && p->ReleasedThisFrame;
}

} // namespace Engine
