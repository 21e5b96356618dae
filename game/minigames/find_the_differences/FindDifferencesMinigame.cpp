/*
 * Connects the mini-game's activation callbacks to the controller, doing without it where the link
 * is null.
 */
#include "game/minigames/find_the_differences/FindDifferencesMinigame.h"

#include "game/minigames/find_the_differences/FindDifferencesController.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

Engine::Camera* FindDifferencesMinigame::MiniGameCamera() const {
    return controller != nullptr ? controller->MinigameCamera() : nullptr;
}

void FindDifferencesMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _levelIndex = minigameLevelIndex;
    if (controller != nullptr) {
        // The level is built before StartMiniGame runs; its opening waits for
        // OnJustAfterMiniGameActivated, which relies on the differences Init collected.
        controller->Init(_levelIndex);
    }
    StartMiniGame();
}

void FindDifferencesMinigame::OnJustAfterMiniGameActivated() {
    if (controller != nullptr) {
        controller->InitAfterEnabled();
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
