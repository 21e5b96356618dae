#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

// One key of the chest room, shown in a slot of the room's key row: "Use"
// empties the slot, "Reset" brings the key back.
class KeyBehaviour : public Engine::Component {
public:
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    bool IsUsed() const { return _isUsed; }
    void UseKey();
    void ResetKey();

private:
    Engine::Animator* _animator = nullptr;
    bool _isUsed = false;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
