/*
 * Passes the mini-game's activation steps on to the controller and skips them when there is none.
 */
#include "game/minigames/find_the_differences/FindDifferencesMinigame.h"

#include "game/minigames/find_the_differences/FindDifferencesController.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

Engine::Camera* FindDifferencesMinigame::MiniGameCamera() const {
    return Controller() != nullptr ? Controller()->MinigameCamera() : nullptr;
}

// The level is built before the mini-game starts; the opening waits for the call after activation.
// Init gets LevelIndex(), read after the base call, and not the raw argument.
void FindDifferencesMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    LinkedMiniGameManager::OnJustBeforeMiniGameActivated(minigameLevelIndex);
    if (Controller() != nullptr) {
        Controller()->Init(LevelIndex());
    }
    StartMiniGame();
}

void FindDifferencesMinigame::OnJustAfterMiniGameActivated() {
    if (Controller() != nullptr) {
        Controller()->InitAfterEnabled();
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
