/*
 * Builds the list of current fingers from the frame's pointer events. OnFrameBegin drops fingers
 * lifted in the previous frame, ages the rest, applies the new events in order and finally raises
 * FingerDown and FingerUp. The queries read that list, and the static helpers average over a
 * chosen set of fingers or compute a smoothing step.
 */
#include "engine/input/FingerTracker.h"

#include "engine/app/Context.h"
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

const Finger* FingerTracker::Find(int id) const {
    for (const Finger& finger : _fingers) {
        if (finger.Id == id) {
            return &finger;
        }
    }
    return nullptr;
}

// Shares the lookup with Find; the cast is valid because the fingers themselves are not const.
Finger* FingerTracker::FindMutable(int id) { return const_cast<Finger*>(Find(id)); }

void FingerTracker::OnFrameBegin() {
    // A lifted finger stays listed for the frame in which it lifted, so its Tap and Swipe flags
    // can still be read, and leaves here.
    std::erase_if(_fingers, [](const Finger& f) { return !f.Down; });
    const double delta = _context.GetTime().UnscaledDeltaTime();
    // This runs before the events, so a finger added below keeps an Age of 0 for its first frame,
    // which WentDown relies on. Saving the old position here makes ScreenDelta cover all moves of
    // the frame, not just the last one.
    for (Finger& finger : _fingers) {
        finger.LastScreenPosition = finger.ScreenPosition;
        finger.LastDown = finger.Down;
        finger.Age += delta;
    }
    std::vector<int> downs;
    std::vector<int> ups;
    PointerRouter* router = _context.GetSystem<PointerRouter>();
    for (const PointerEvent& event : _context.Pointer().FrameEvents()) {
        // Looked up anew for each event, since adding a finger can move the vector's storage and
        // invalidate earlier pointers.
        Finger* finger = FindMutable(event.PointerId);
        switch (event.Kind) {
        case PointerEvent::Phase::Down:
            // An id that is still listed is not added twice, which keeps Find unambiguous.
            if (finger != nullptr) {
                continue;
            }
            _fingers.push_back(Finger{.Id = event.PointerId,
                                      .StartScreenPosition = event.ScreenPosition,
                                      .ScreenPosition = event.ScreenPosition,
                                      .LastScreenPosition = event.ScreenPosition,
                                      .StartedOverUi = router != nullptr && router->IsOverUi(event.ScreenPosition)});
            downs.push_back(event.PointerId);
            break;
        case PointerEvent::Phase::Move:
            if (finger != nullptr && finger->Down) {
                finger->ScreenPosition = event.ScreenPosition;
            }
            break;
        case PointerEvent::Phase::Up:
            if (finger != nullptr && finger->Down) {
                finger->ScreenPosition = event.ScreenPosition;
                finger->Down = false;
                const bool quick = finger->Age <= TapThreshold;
                // Distance is the straight line from start to end, not the path travelled. Ending
                // 30 right and 40 down gives exactly 50, which counts as far, so a quick touch
                // like that is a swipe. A slow touch is neither tap nor swipe.
                const bool far = glm::length(finger->ScreenPosition - finger->StartScreenPosition) >= SwipeThreshold;
                finger->Tap = quick && !far;
                finger->Swipe = quick && far;
                ups.push_back(event.PointerId);
            }
            break;
        }
    }
    // Raised after the list settles, so handlers may read every finger.
    for (int id : downs) {
        if (const Finger* finger = Find(id)) {
            // Handlers get a copy, so their reference does not depend on the vector's storage. A
            // finger that went down and up within one frame raises both events, and its FingerDown
            // already shows Down as false.
            const Finger copy = *finger;
            FingerDown.Raise(copy);
        }
    }
    for (int id : ups) {
        if (const Finger* finger = Find(id)) {
            const Finger copy = *finger;
            FingerUp.Raise(copy);
        }
    }
}

std::vector<const Finger*> FingerTracker::GetFingers(const Filter& filter) const {
    std::vector<const Finger*> out;
    for (const Finger& finger : _fingers) {
        if ((!finger.Down && !filter.IncludeLifted) || (finger.StartedOverUi && filter.IgnoreStartedOverUi)) {
            continue;
        }
        out.push_back(&finger);
    }
    // The count is taken after filtering and must match exactly: asking for 2 while 3 fingers
    // qualify returns none, not the first two.
    if (filter.RequiredCount > 0 && static_cast<int>(out.size()) != filter.RequiredCount) {
        out.clear();
    }
    return out;
}

Vec2 FingerTracker::ScreenDelta(const std::vector<const Finger*>& fingers) {
    if (fingers.empty()) {
        return Vec2(0.0f);
    }
    Vec2 sum(0.0f);
    for (const Finger* finger : fingers) {
        sum += finger->ScreenDelta();
    }
    // A still finger counts too: moves of 10 and 0 pixels average to 5.
    return sum / static_cast<float>(fingers.size());
}

float FingerTracker::DampenFactor(float dampening, float deltaTime) {
    if (dampening < 0.0f) {
        return 1.0f;
    }
    // Being exponential, two half steps cover the same share as one full step, so smoothing does
    // not depend on frame rate. A dampening of 10 over 0.1 seconds gives 1 - e^-1, about 0.63, and
    // a dampening of 0 gives no movement.
    return 1.0f - std::exp(-dampening * deltaTime);
}

Vec2 FingerTracker::ScreenCenter(const std::vector<const Finger*>& fingers) {
    if (fingers.empty()) {
        return Vec2(0.0f);
    }
    Vec2 sum(0.0f);
    for (const Finger* finger : fingers) {
        sum += finger->ScreenPosition;
    }
    return sum / static_cast<float>(fingers.size());
}

} // namespace Engine
