#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class WobbleMoneyMinigameController;

// The way out: the character stepping into it wins the level.
class FinishTrigger : public Engine::Component {
public:
    // Set by the controller that built the level; not owned.
    void SetController(WobbleMoneyMinigameController* controller) { _controller = controller; }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    WobbleMoneyMinigameController* _controller = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
