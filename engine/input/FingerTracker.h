#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

#include <vector>

namespace Engine {

class Context;

// One finger (or the mouse) from the frame it touched down until the frame
// after it lifted.
struct Finger {
    int Id = 0;
    Vec2 StartScreenPosition{0.0f};
    Vec2 ScreenPosition{0.0f};
    Vec2 LastScreenPosition{0.0f}; // where it was at the previous frame
    double Age = 0.0;              // unscaled seconds since it touched down
    bool Down = true;              // false on the frame it lifted
    bool LastDown = false;         // Down as it was at the previous frame
    bool StartedOverUi = false;
    // Set on the frame it lifted: a short touch that barely moved, or a
    // quick flick (see FingerTracker's thresholds).
    bool Tap = false;
    bool Swipe = false;

    Vec2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
    bool WentDown() const { return Down && Age == 0.0; }
};

// Tracks every finger on the screen, with per-finger down and up events.
// Add it once with context.AddSystem<FingerTracker>(context), after the
// PointerRouter if fingers that start on UI should be told apart.
class FingerTracker : public FrameSystem {
public:
    struct Filter {
        bool IgnoreStartedOverUi = true;
        bool IncludeLifted = false;
        // When above 0, nothing matches unless exactly this many fingers do.
        int RequiredCount = 0;
    };

    // A touch shorter than this that moved less than SwipeThreshold is a tap;
    // one shorter than this that moved further is a swipe.
    static constexpr double TapThreshold = 0.2;
    static constexpr float SwipeThreshold = 50.0f; // pixels

    explicit FingerTracker(Context& context) : _context(context) {}

    void OnFrameBegin() override;

    // The fingers down now, plus those that lifted this frame. Valid until
    // the next frame begins.
    const std::vector<Finger>& Fingers() const { return _fingers; }
    const Finger* Find(int id) const;
    // Pointers into Fingers(), valid until the next frame begins.
    std::vector<const Finger*> GetFingers(const Filter& filter) const;
    std::vector<const Finger*> GetFingers() const { return GetFingers(Filter{}); }

    // The mean movement and position of a set of fingers since the last frame.
    static Vec2 ScreenDelta(const std::vector<const Finger*>& fingers);
    static Vec2 ScreenCenter(const std::vector<const Finger*>& fingers);
    // How much of the way to a target a smoothed value moves this step:
    // 1 - e^(-dampening * deltaTime), or all of it for a negative dampening.
    static float DampenFactor(float dampening, float deltaTime);

    // Raised while the frame begins; the finger reference lasts for the call.
    Event<const Finger&> FingerDown;
    Event<const Finger&> FingerUp;

private:
    Finger* FindMutable(int id);

    Context& _context;
    std::vector<Finger> _fingers;
};

} // namespace Engine
