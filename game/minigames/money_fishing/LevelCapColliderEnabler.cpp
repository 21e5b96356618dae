/*
 * Sets a note's catch sphere and its catching flag from one value, so the two change together; a
 * note without a common part still gets the flag.
 */
#include "game/minigames/money_fishing/LevelCapColliderEnabler.h"

#include "game/minigames/money_fishing/CommonFishMoneyBehaviour.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void LevelCapColliderEnabler::SetCollider(int value) {
    if (_deck == nullptr) {
        return;
    }
    const bool open = value == 1;
    if (_deck->Common() != nullptr) {
        _deck->Common()->SetCollider(open);
    }
    _deck->SetCatchingAllowed(open);
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
