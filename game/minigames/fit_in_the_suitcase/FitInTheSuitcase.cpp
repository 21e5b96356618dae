/*
 * Starts the mini-game once it is activated and has the controller lay out the current level;
 * without a controller there is no camera and no layout.
 */
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcase.h"

#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"

namespace FitInTheSuitcaseMiniGame {

Engine::Camera* FitInTheSuitcase::MiniGameCamera() const {
    return Controller() != nullptr ? Controller()->miniGameCamera() : nullptr;
}

void FitInTheSuitcase::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    if (Controller() != nullptr) {
        Controller()->Init(LevelIndex());
    }
}

} // namespace FitInTheSuitcaseMiniGame
