#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/minigames/wobble_money/LeanFinger.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Rigidbody;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// Makes the character's body chase the finger: the finger grabs it where
// it first moves (the grab offset is kept until it lifts), the body is
// given the velocity that would close the gap, capped and damped, and the
// character turns to face where it goes. Runs every physics step.
class LeanChaseRigidbody : public Engine::Component {
public:
    // The touch library's screen-to-world conversion: the point under the
    // finger on the horizontal plane at Height, seen through Camera.
    struct ScreenDepthPlane {
        Engine::Camera* Camera = nullptr;
        float Height = 0.0f;
        std::optional<Engine::Vec3> Convert(const Engine::Vec2& screen) const;
    };

    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    int RequiredFingerCount = 0;
    float Dampening = 10.0f;
    float RotationDampening = -1.0f;
    ScreenDepthPlane ScreenDepth;

    // Raised once per character, on its first physics step under a finger.
    static inline Engine::Event<> OnFirstMove;

    // Editor link; not owned.
    void SetRigidbody(Engine::Rigidbody* body) { cachedRigidbody = body; }
    // The velocity the last step gave the body (before the world's drag).
    const Engine::Vec3& AppliedVelocity() const { return _appliedVelocity; }
    bool IsGrabbed() const { return centerTaken; }
    const Engine::Vec3& GrabOffset() const { return posDifference; }

    // The body's velocity for a gap to close in one step, each of x and z
    // capped at maxVelocity keeping their ratio (z first, then x).
    static Engine::Vec3 CappedVelocity(const Engine::Vec3& direction, float step, float maxVelocity);

protected:
    void FixedUpdate() override;

private:
    std::vector<LeanFinger> GetFingers() const;
    void Turn(const Engine::Vec3& direction, float step);

    Engine::Rigidbody* cachedRigidbody = nullptr;
    bool firstClick = false;
    bool centerTaken = false;
    Engine::Vec3 posDifference{0.0f};
    float maxVelocity = 10.0f;
    // Where the grabbing finger was at the last step, to tell whether it
    // moved in between (frames and physics steps do not line up).
    int _fingerIndex = -1;
    Engine::Vec2 _lastStepScreen{0.0f};
    std::optional<Engine::Vec3> _target;
    Engine::Vec3 _appliedVelocity{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
