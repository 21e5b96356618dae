#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class IDoor;

// A key on the maze floor: the character walking into it opens its door.
class KeyTrigger : public Engine::Component {
public:
    static constexpr float HideDelay = 0.6f;

    // Editor links; not owned.
    struct Links {
        IDoor* keyDoor = nullptr;
        Engine::GameObject* key = nullptr;
        Engine::Animator* keyAnimator = nullptr;
        Engine::Collider* keyCollider = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }
    bool IsCollected() const;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Links _links;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
