/*
 * Connects the level's activation to the controller: the board is dealt only after activation, so
 * its preview timer doesn't start earlier. Without a controller there is no camera and nothing is
 * dealt.
 */
#include "game/minigames/memory_match/MemoryMatchMinigame.h"

#include "game/minigames/memory_match/MemoryMatchController.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

Engine::Camera* MemoryMatchMinigame::MiniGameCamera() const {
    return Controller() != nullptr ? Controller()->MinigameCamera() : nullptr;
}

void MemoryMatchMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    StartMiniGame();
    LinkedMiniGameManager::OnJustBeforeMiniGameActivated(minigameLevelIndex);
}

void MemoryMatchMinigame::OnJustAfterMiniGameActivated() {
    if (Controller() != nullptr) {
        Controller()->Init(LevelIndex());
    }
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
