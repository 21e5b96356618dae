#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
} // namespace Engine

namespace PinMiniGame {

// A money bale of the pin puzzle: a ball on the level's upright plane. A
// grey bale is held still until something green touches it or its support
// goes; green bales fall and turn grey ones green on contact. A bale that
// reaches the suitcase or the shredder is hidden and reported.
class MoneyBale : public Engine::Component {
public:
    struct Links {
        const Engine::Material* GreyMaterial = nullptr;
        const Engine::Material* GreenMaterial = nullptr;
        int SuitcaseLayer = -1;
        int ShredderLayer = -1;
        int PinLayer = -1;
    };

    // Slower than this (units per second), a free bale counts as at rest.
    static constexpr float FallingSpeed = 0.1f;
    static constexpr int SolverIterations = 20;
    static constexpr int SolverVelocityIterations = 5;

    // Editor start colour, then the current one.
    bool ThisIsGrey = false;

    void SetLinks(const Links& links) { _links = links; }

    void ChangeThisColorGrey();
    void ChangeThisColorGreen();
    bool IsThisGrey() const { return ThisIsGrey; }
    // Grey bales are frozen in place.
    void AddConstraints();
    // Free to fall and roll in the level's plane.
    void RemoveConstraints();
    void Pause() { AddConstraints(); }
    void ScaleDownCollider();
    bool HasArrived() const { return _arrived; }
    // Still in the level, free and on the move: on its way somewhere.
    bool IsFalling() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void SpreadColour(const Engine::Collision& collision);

    Links _links;
    Engine::MeshRenderer* _meshRenderer = nullptr;
    Engine::Rigidbody* _rigidbody = nullptr;
    bool _colliderScaledDown = false;
    bool _arrived = false;
};

} // namespace PinMiniGame
