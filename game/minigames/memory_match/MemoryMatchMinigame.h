#pragma once

#include "game/minigames/framework/LinkedMiniGameManager.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchController;

// The mini-game side of memory match; the controller runs the board and
// deals it once the level shows.
class MemoryMatchMinigame : public LinkedMiniGameManager<MemoryMatchController> {
public:
    MemoryMatchMinigame() : LinkedMiniGameManager(MiniGameTypes::MemoryMatch, true) {}

    Engine::Camera* MiniGameCamera() const override;
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
