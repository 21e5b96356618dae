/*
 * Marks a key as spent or available and fires the matching animation trigger; without an animator
 * the flag alone still changes.
 */
#include "game/meta/chestroom/KeyBehaviour.h"

#include "engine/animation/Animator.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

void KeyBehaviour::UseKey() {
    _isUsed = true;
    if (_animator != nullptr) {
        _animator->SetTrigger("Use");
    }
}

void KeyBehaviour::ResetKey() {
    _isUsed = false;
    if (_animator != nullptr) {
        _animator->SetTrigger("Reset");
    }
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
