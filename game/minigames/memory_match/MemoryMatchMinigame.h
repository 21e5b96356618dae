#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchController;

// The mini-game side of memory match; the controller runs the board.
class MemoryMatchMinigame : public MiniGameManager {
public:
    MemoryMatchMinigame() : MiniGameManager(MiniGameTypes::MemoryMatch) {}

    // Editor link, set by the template; not owned.
    void SetController(MemoryMatchController* link) { controller = link; }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    MemoryMatchController* controller = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
