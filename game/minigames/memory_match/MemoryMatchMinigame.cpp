/*
 * Carries the requested level index across the two activation hooks: the first starts the
 * mini-game and stores the index, the second passes it to the linked controller, without which
 * there is no camera and no board is set up.
 */
#include "game/minigames/memory_match/MemoryMatchMinigame.h"

#include "game/minigames/memory_match/MemoryMatchController.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

Engine::Camera* MemoryMatchMinigame::MiniGameCamera() const {
    return controller != nullptr ? controller->MinigameCamera() : nullptr;
}

void MemoryMatchMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    StartMiniGame();
    _levelIndex = minigameLevelIndex;
}

void MemoryMatchMinigame::OnJustAfterMiniGameActivated() {
    if (controller != nullptr) {
        controller->Init(_levelIndex);
    }
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
