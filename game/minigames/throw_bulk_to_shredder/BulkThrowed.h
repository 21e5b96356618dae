#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

class ThrowBulkToShredderController;

namespace ThrowBulk {

class ParabolaController;

// The bundle in the air. Its first contact decides the throw: the
// shredder's mouth scores, a miss area wastes it; then it hides until the
// next throw.
class BulkThrowed : public Engine::Component {
public:
    static constexpr float MissHideDelay = 0.445f;
    static constexpr float ShredSinkSeconds = 0.3f;
    static constexpr float ShredAllowDelay = 0.2f;
    static constexpr float ShredHapticSeconds = 2.0f;
    // A flight that ends without touching anything counts as a miss once
    // the physics has had this long to report a late contact.
    static constexpr float NoContactGrace = 0.15f;

    struct Links {
        Engine::GameObject* BulkModel = nullptr;
        // Trigger "Disappear".
        Engine::Animator* BulkAnimator = nullptr;
        ParabolaController* Parabola = nullptr;
        ThrowBulkToShredderController* Controller = nullptr;
        Engine::Vec3 IdleRotation{0.0f};
        Engine::Vec3 ThrowedRotation{0.0f};
    };
    void SetLinks(Links links) { _links = links; }

    // The bundle leaves the hand along the aimed arc.
    void Launch();
    bool IsInFlight() const { return _inFlight; }
    bool IsTriggered() const { return triggered; }

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void OnMiss(bool playHaptic);
    void OnShredded(Engine::Component& trigger);
    void Settle(bool allowThrow);

    Links _links;
    bool animPlaying = false;
    bool triggered = false;
    bool _inFlight = false;
    float _sinceLanding = 0.0f;
};

} // namespace ThrowBulk
