/*
 * Lends the host the controller's camera and, after activation, starts the mini-game before the
 * controller lays out the level index stored just before it.
 */
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcase.h"

#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"

namespace FitInTheSuitcaseMiniGame {

Engine::Camera* FitInTheSuitcase::MiniGameCamera() const {
    return controller != nullptr ? controller->miniGameCamera() : nullptr;
}

void FitInTheSuitcase::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    if (controller != nullptr) {
        controller->Init(_levelIndex);
    }
}

} // namespace FitInTheSuitcaseMiniGame
