/*
 * Latches the unlocked flag before playing the trigger, so repeated calls animate once and a door
 * without an animator still counts as unlocked.
 */
#include "game/minigames/wobble_money/DoorAnim.h"

#include "game/minigames/wobble_money/WobbleMoneyAnimator.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

void DoorAnim::Unlock() {
    if (_unlocked) {
        return;
    }
    _unlocked = true;
    if (doorAnimator != nullptr) {
        doorAnimator->Play(doorUnlockKey);
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
