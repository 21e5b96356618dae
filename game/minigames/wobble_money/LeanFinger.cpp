/*
 * Copies a tracked finger's state by value, so the chase works on a snapshot that later changes to
 * the tracked finger do not touch.
 */
#include "game/minigames/wobble_money/LeanFinger.h"

#include "engine/input/FingerTracker.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

LeanFinger LeanFinger::From(const Engine::Finger& finger) {
    // The two pressure fields are not listed and keep their default of 1; the tap count comes from
    // the flag, so it is 0 or 1.
    return LeanFinger{
        .Index = finger.Id,
        .Age = static_cast<float>(finger.Age),
        .Set = finger.Down,
        .LastSet = finger.LastDown,
        .Tap = finger.Tap,
        .TapCount = finger.Tap ? 1 : 0,
        .Swipe = finger.Swipe,
        .Expired = !finger.Down,
        .StartScreenPosition = finger.StartScreenPosition,
        .LastScreenPosition = finger.LastScreenPosition,
        .ScreenPosition = finger.ScreenPosition,
        .StartedOverGui = finger.StartedOverUi,
    };
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
