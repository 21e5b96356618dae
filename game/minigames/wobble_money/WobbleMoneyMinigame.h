#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class WobbleMoneyMinigameController;

// The mini-game side of wobble money; the controller runs the maze.
class WobbleMoneyMinigame : public MiniGameManager {
public:
    WobbleMoneyMinigame() : MiniGameManager(MiniGameTypes::WobbleMoney) {}

    // Editor links, set by the template; not owned. The maze shows no
    // canvas of its own, so the canvas link stays empty.
    void SetLinks(WobbleMoneyMinigameController* link, Engine::GameObject* canvas) {
        controller = link;
        _minigameCanvas = canvas;
    }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return _minigameCanvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    WobbleMoneyMinigameController* controller = nullptr;
    Engine::GameObject* _minigameCanvas = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
