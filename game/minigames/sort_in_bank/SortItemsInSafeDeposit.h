#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace SortInBankMiniGame {

class SortItemsInSafeDepositController;

// "Group Things in Quarters": drag the valuables between the free slots of
// the safe-deposit wall until every group of four holds one kind. It cannot
// be lost; the host's restart button stays.
class SortItemsInSafeDeposit : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    SortItemsInSafeDeposit() : MiniGameManager(MiniGameTypes::SortInBank) {}

    void SetController(SortItemsInSafeDepositController* link) { controller = link; }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    SortItemsInSafeDepositController* controller = nullptr;
    int _levelIndex = 0;
};

} // namespace SortInBankMiniGame
