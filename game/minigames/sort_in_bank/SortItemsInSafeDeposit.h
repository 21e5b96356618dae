#pragma once

#include "game/minigames/framework/LinkedMiniGameManager.h"

namespace SortInBankMiniGame {

class SortItemsInSafeDepositController;

// "Group Things in Quarters": drag the valuables between the free slots of
// the safe-deposit wall until every group of four holds one kind. It cannot
// be lost; the host's restart button stays.
class SortItemsInSafeDeposit
    : public GameMechBehaviours::MiniGames::LinkedMiniGameManager<SortItemsInSafeDepositController> {
public:
    SortItemsInSafeDeposit() : LinkedMiniGameManager(MiniGameTypes::SortInBank, false) {}

    Engine::Camera* MiniGameCamera() const override;
    void OnJustAfterMiniGameActivated() override;
};

} // namespace SortInBankMiniGame
