/*
 * Passes the host's activation steps to the controller: the level index is kept before activation
 * and used after it, once StartMiniGame has run.
 */
#include "game/minigames/money_slap/MoneySlapMinigame.h"

#include "game/minigames/money_slap/MoneySlapMinigameController.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

Engine::Camera* MoneySlapMinigame::MiniGameCamera() const {
    return controller != nullptr ? controller->miniGameCamera() : nullptr;
}

void MoneySlapMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _levelIndex = minigameLevelIndex;
}

void MoneySlapMinigame::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    // Without a controller StartMiniGame has still run, but no level is set up.
    if (controller != nullptr) {
        controller->Init(_levelIndex);
    }
}

void MoneySlapMinigame::OnJustBeforeMiniGameDeActivated() {
    if (controller != nullptr) {
        controller->CancelSecondChance();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
