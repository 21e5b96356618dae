/*
 * Links the mini-game framework to the maze controller, and copes with having no controller.
 */
#include "game/minigames/wobble_money/WobbleMoneyMinigame.h"

#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

Engine::Camera* WobbleMoneyMinigame::MiniGameCamera() const {
    return controller != nullptr ? controller->MinigameCamera() : nullptr;
}

void WobbleMoneyMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _levelIndex = minigameLevelIndex;
    // The maze is built before StartMiniGame, so the level is in place when play starts.
    if (controller != nullptr) {
        controller->Init(_levelIndex);
    }
    StartMiniGame();
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
