/*
 * Announces a tap and leaves the decision to the listener, which calls Open to draw the amount and
 * start the animation. Open doesn't check _isOpened itself; only the tap does.
 */
#include "game/meta/chestroom/ChestBehaviour.h"

#include "engine/app/Context.h"
#include "game/core/GameConfig.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

void ChestBehaviour::OnClicked() {
    if (!_isOpened) {
        ChestClicked.Raise(*this);
    }
}

void ChestBehaviour::ResetChest() {
    _isOpened = false;
    ResetLooks();
}

void ChestBehaviour::Open() {
    _isOpened = true;
    // Must precede PlayOpenAnimation, which commits the amount set here.
    SetMoneyAmount(DrawAmount(Ctx().GetRandom(), Ctx().GetLog(), Managers::GameConfig::NormalChestMinScore(),
                              Managers::GameConfig::NormalChestMaxScore()));
    PlayOpenAnimation();
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
