/*
 * Makes a rigidbody follow a dragging finger by setting its velocity in the physics step.
 * FixedUpdate takes the first finger from GetFingers, projects it onto a level plane through
 * ScreenDepth and keeps the offset between grab point and body, which gives a target.
 * CappedVelocity limits the speed towards it, a dampening factor softens it, and Turn rotates the
 * body the same way.
 */
#include "game/minigames/wobble_money/LeanChaseRigidbody.h"

#include "engine/app/Context.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/ScreenToWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

std::optional<Engine::Vec3> LeanChaseRigidbody::ScreenDepthPlane::Convert(const Engine::Vec2& screen) const {
    if (Camera == nullptr) {
        return std::nullopt;
    }
    return Engine::ScreenToWorld::OnPlane(*Camera, screen, Engine::Vec3(0.0f, Height, 0.0f), Engine::Vectors::Up);
}

std::vector<LeanFinger> LeanChaseRigidbody::GetFingers() const {
    std::vector<LeanFinger> fingers;
    const auto* tracker = Ctx().GetSystem<Engine::FingerTracker>();
    if (tracker == nullptr) {
        return fingers;
    }
    Engine::PointerRouter* router = Ctx().GetSystem<Engine::PointerRouter>();
    const Engine::FingerTracker::Filter filter{.IgnoreStartedOverUi = IgnoreStartedOverGui,
                                               .IncludeLifted = false,
                                               .RequiredCount = RequiredFingerCount};
    for (const Engine::Finger* finger : tracker->GetFingers(filter)) {
        // This tests where the finger is now, while the filter deals with where it started;
        // without a router the finger is kept.
        if (IgnoreIsOverGui && router != nullptr && router->IsOverUi(finger->ScreenPosition)) {
            continue;
        }
        fingers.push_back(LeanFinger::From(*finger));
    }
    return fingers;
}

// Gives the velocity that would cover the distance in one step, then limits x and z to maxVelocity
// each, scaling both together to keep the heading. With direction (4, 0, 2), step 0.02 and limit
// 10, (200, 0, 100) becomes (20, 0, 10) after the z test and (10, 0, 5) after the x test. The y
// part is left uncapped, and step must not be zero.
Engine::Vec3 LeanChaseRigidbody::CappedVelocity(const Engine::Vec3& direction, float step, float maxVelocity) {
    Engine::Vec3 velocity = direction / step;
    if (std::abs(velocity.z) > maxVelocity) {
        const float scale = maxVelocity / std::abs(velocity.z);
        velocity.x *= scale;
        velocity.z *= scale;
    }
    if (std::abs(velocity.x) > maxVelocity) {
        const float scale = maxVelocity / std::abs(velocity.x);
        velocity.x *= scale;
        velocity.z *= scale;
    }
    return velocity;
}

void LeanChaseRigidbody::FixedUpdate() {
    if (cachedRigidbody == nullptr) {
        return;
    }
    const std::vector<LeanFinger> fingers = GetFingers();
    if (fingers.empty()) {
        // Lifted: the next touch grabs afresh wherever it starts; the body
        // coasts on with the velocity it has.
        centerTaken = false;
        _fingerIndex = -1;
        _target.reset();
        return;
    }
    if (!firstClick) {
        firstClick = true;
        OnFirstMove.Raise();
    }
    const LeanFinger& finger = fingers.front();
    // Another finger has taken the lead, so the old offset and target are dropped; keeping them
    // would make the body leap. Starting from the finger's first position lets a drag already
    // under way count as movement.
    if (finger.Index != _fingerIndex) {
        _fingerIndex = finger.Index;
        _lastStepScreen = finger.StartScreenPosition;
        centerTaken = false;
        _target.reset();
    }
    const Engine::Vec3 position = cachedRigidbody->Position();
    const bool moved = finger.ScreenPosition != _lastStepScreen;
    _lastStepScreen = finger.ScreenPosition;
    if (moved) {
        if (!centerTaken) {
            if (const auto start = ScreenDepth.Convert(finger.StartScreenPosition)) {
                // The offset makes the body move by the drag instead of jumping under the finger:
                // a body at (1, 0, 2) grabbed at (4, 0, 6) stores (3, 0, 4), and a finger now at
                // (5, 0, 6) gives the target (2, 0, 2).
                posDifference = *start - position;
                centerTaken = true;
            }
        }
        // If the conversion fails, the previous target stays in force.
        if (const auto current = ScreenDepth.Convert(finger.ScreenPosition); current && centerTaken) {
            _target = *current - posDifference;
        }
    }
    // A finger held still keeps the character on its last target; without
    // it the body would slide on at its last velocity under a still finger.
    if (!_target) {
        return;
    }
    const Engine::Vec3 direction = *_target - position;
    if (direction == Engine::Vec3(0.0f)) {
        return;
    }
    const float step = Ctx().GetTime().FixedDeltaTime();
    Dampening = 10.0f;
    _appliedVelocity =
        CappedVelocity(direction, step, maxVelocity) * Engine::FingerTracker::DampenFactor(Dampening, step);
    cachedRigidbody->SetVelocity(_appliedVelocity);
    Turn(direction, step);
}

void LeanChaseRigidbody::Turn(const Engine::Vec3& direction, float step) {
    if (direction.x == 0.0f && direction.z == 0.0f) {
        return;
    }
    // The turn is measured from where the character faces now. (Its up
    // vector says nothing of that: with pitch and roll frozen it is always
    // straight up.)
    const Engine::Quat current = cachedRigidbody->Rotation();
    const Engine::Vec3 forward = current * Engine::Vectors::Forward;
    const float a = std::atan2(direction.x, direction.z) * Engine::MathUtil::Rad2Deg;
    const float heading = std::atan2(forward.x, forward.z) * Engine::MathUtil::Rad2Deg;
    const float remaining = Engine::MathUtil::DeltaAngle(heading, a);
    // Also keeps the division by remaining below from dividing by zero.
    if (remaining == 0.0f) {
        return;
    }
    // The step cancels out, so the share turned equals the dampening factor: with 90 degrees left,
    // step 0.02 and factor 0.1, the speed is 450 and the step turns 9 degrees.
    const float angularSpeed =
        remaining / step * Engine::FingerTracker::DampenFactor(RotationDampening, step);
    // The height difference is left out so the body stays upright.
    const Engine::Quat target =
        Engine::MathUtil::LookRotation(Engine::Vec3(direction.x, 0.0f, direction.z), Engine::Vectors::Up);
    // This step turns |angularSpeed| * step degrees of the remaining turn.
    const float t = std::clamp(std::abs(angularSpeed) * step / std::abs(remaining), 0.0f, 1.0f);
    cachedRigidbody->MoveRotation(Engine::MathUtil::Slerp(current, target, t));
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
