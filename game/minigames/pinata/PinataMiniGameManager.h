#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::Pinata {

class PinataMiniGameController;

// Beat the pinata to get the money: hands the level to the controller and
// starts at once. It cannot be lost, so there is no restart button.
class PinataMiniGameManager : public MiniGameManager {
public:
    PinataMiniGameManager() : MiniGameManager(MiniGameTypes::Pinata) {}

    void SetController(PinataMiniGameController* controller) { _controller = controller; }
    PinataMiniGameController* Controller() const { return _controller; }
    int LevelIndex() const { return _levelIndex; }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    PinataMiniGameController* _controller = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames::Pinata
