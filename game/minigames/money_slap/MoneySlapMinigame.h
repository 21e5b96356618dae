#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

class MoneySlapMinigameController;

// The duel's root: the host's view of it. It keeps the level index until
// activation ends, silences the second-chance offer when deactivated, and
// hands the play to its controller.
class MoneySlapMinigame : public MiniGameManager {
public:
    MoneySlapMinigame() : MiniGameManager(MiniGameTypes::MoneySlap) {}

    void SetLinks(Engine::GameObject* canvas, MoneySlapMinigameController* controller) {
        _canvas = canvas;
        this->controller = controller;
    }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    MoneySlapMinigameController* controller = nullptr;

private:
    Engine::GameObject* _canvas = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
