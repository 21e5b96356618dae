#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class IDoor;
class WobbleMoneyMinigameController;

// A bundle of money on the maze floor: the character walking into it packs
// it (+50) and unlocks its doors. It counts once.
class MoneyTrigger : public Engine::Component {
public:
    // Editor links; not owned.
    struct Links {
        std::vector<IDoor*> doorToUnlocks;
        Engine::Animator* moneyAnimator = nullptr;
        Engine::Collider* boxCollider = nullptr;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    // Set by the controller that built the level; not owned.
    void SetController(WobbleMoneyMinigameController* controller) { _controller = controller; }
    bool IsCollected() const;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Links _links;
    WobbleMoneyMinigameController* _controller = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
