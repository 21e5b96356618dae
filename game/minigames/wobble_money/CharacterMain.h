#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Rigidbody;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {


// The little banker walking the maze with a suitcase.
class CharacterMain : public Engine::Component {
public:
    static constexpr float WalkingSpeed = 0.01f;
    static constexpr float SuitcaseSwapDelay = 0.8f;

    // Editor links; not owned.
    struct Links {
        Engine::Rigidbody* characterRigidbdoy = nullptr;
        Engine::Animator* characterAnimator = nullptr;
        Engine::GameObject* suitcase = nullptr;
        Engine::GameObject* suitcaseFull = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }
    Engine::Rigidbody* Body() const { return _links.characterRigidbdoy; }

    // "Walking" while the body moves.
    void Walk();
    // A cheer, and the suitcase shows full a moment later.
    void Collect();

protected:
    void Update() override { Walk(); }

private:
    Links _links;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
