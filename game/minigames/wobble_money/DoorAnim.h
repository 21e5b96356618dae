#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/wobble_money/IDoor.h"

#include <string>

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MiniGames::WobbleMoney {


// A door opened by its animator: unlocking fires the door's trigger.
class DoorAnim : public Engine::Component, public IDoor {
public:
    // Editor links; not owned.
    void SetLinks(Engine::Animator* animator, std::string unlockKey) {
        doorAnimator = animator;
        doorUnlockKey = std::move(unlockKey);
    }
    void Unlock() override;
    bool IsUnlocked() const override { return _unlocked; }

private:
    Engine::Animator* doorAnimator = nullptr;
    std::string doorUnlockKey = "Open";
    bool _unlocked = false;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
