/*
 * Counts the notes laid on the pile and fires its animator triggers; without an animator the count
 * still goes up.
 */
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"

#include "engine/animation/Animator.h"

namespace IroningMoneyMiniGame {

void IroningMoneyStackBehaviour::AddMoney() {
    ++_addedCount;
    if (_animator != nullptr) {
        _animator->SetTrigger("AddMoney");
    }
}

void IroningMoneyStackBehaviour::LevelCompleted() {
    if (_animator != nullptr) {
        _animator->SetTrigger("LevelCompleted");
    }
}

} // namespace IroningMoneyMiniGame
