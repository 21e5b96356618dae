#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace FitInTheSuitcaseMiniGame {

class FitInTheSuitcaseController;

// "Place Money into Suitcase": drag each item outside the open suitcase
// into its own slot. It cannot be lost; the host's restart button stays.
class FitInTheSuitcase : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    FitInTheSuitcase() : MiniGameManager(MiniGameTypes::SuitCaseInPlacement) {}

    void SetController(FitInTheSuitcaseController* link) { controller = link; }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    FitInTheSuitcaseController* controller = nullptr;
    int _levelIndex = 0;
};

} // namespace FitInTheSuitcaseMiniGame
