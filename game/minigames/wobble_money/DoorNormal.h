#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/wobble_money/IDoor.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// A pair of leaves on hinges that swing apart when unlocked. Each leaf is
// a kinematic body, so the opening pushes whatever stands in the way.
class DoorNormal : public Engine::Component, public IDoor {
public:
    static constexpr float SwingTime = 0.4f;

    // Editor links (the hinges); not owned.
    void SetLinks(Engine::GameObject* first, Engine::GameObject* second, float degrees) {
        door1 = first;
        door2 = second;
        rotateValue = degrees;
    }
    void Unlock() override;
    bool IsUnlocked() const override { return _unlocked; }

private:
    Engine::GameObject* door1 = nullptr;
    Engine::GameObject* door2 = nullptr;
    float rotateValue = 100.0f;
    bool _unlocked = false;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
