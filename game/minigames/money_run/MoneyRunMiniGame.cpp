/*
 * Passes the host's activation and leaving on to the controller: Init builds the level from the
 * stored index before StartMiniGame is called, and leaving withdraws an open second-chance offer.
 */
#include "game/minigames/money_run/MoneyRunMiniGame.h"

#include "game/minigames/money_run/MoneyRunMiniGameController.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

Engine::Camera* MoneyRunMiniGame::MiniGameCamera() const {
    return controller != nullptr ? controller->minigameCamera : nullptr;
}

void MoneyRunMiniGame::OnJustAfterMiniGameActivated() {
    if (controller != nullptr) {
        controller->Init(_levelIndex);
    }
    StartMiniGame();
}

void MoneyRunMiniGame::OnJustBeforeMiniGameDeActivated() {
    if (controller != nullptr) {
        controller->CancelOffer();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
