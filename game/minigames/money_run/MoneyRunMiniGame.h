#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

class MoneyRunMiniGameController;

// The runner's root as the host sees it: it keeps the level index until
// activation ends and hands the play to its controller. The second chance
// (popup and rewarded ad) is the controller's, withdrawn here on leaving.
class MoneyRunMiniGame : public MiniGameManager {
public:
    MoneyRunMiniGame() : MiniGameManager(MiniGameTypes::MoneyRun) {}

    void SetLinks(Engine::GameObject* canvas, MoneyRunMiniGameController* controller) {
        _canvas = canvas;
        this->controller = controller;
    }

    MoneyRunMiniGameController* controller = nullptr;

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    Engine::GameObject* _canvas = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
