/*
 * Marks the door unlocked on the first call, even without an animator, and fires the trigger only
 * that once.
 */
#include "game/minigames/wobble_money/DoorAnim.h"

#include "engine/animation/Animator.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

void DoorAnim::Unlock() {
    if (_unlocked) {
        return;
    }
    _unlocked = true;
    if (doorAnimator != nullptr) {
        doorAnimator->SetTrigger(doorUnlockKey);
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
