/*
 * Starts the mini-game on activation, hands the level index to the controller and then triggers
 * the wall's opening animation.
 */
#include "game/minigames/sort_in_bank/SortItemsInSafeDeposit.h"

#include "engine/animation/Animator.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

namespace SortInBankMiniGame {

Engine::Camera* SortItemsInSafeDeposit::MiniGameCamera() const {
    return Controller() != nullptr ? Controller()->GetLinks().MiniGameCamera : nullptr;
}

void SortItemsInSafeDeposit::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    SortItemsInSafeDepositController* controller = Controller();
    // StartMiniGame has already run by now; without a controller, only the level setup and the
    // animation are left out.
    if (controller == nullptr) {
        return;
    }
    controller->Init(LevelIndex());
    if (controller->GetLinks().EnterExitAnimator != nullptr) {
        controller->GetLinks().EnterExitAnimator->SetTrigger("Enter");
    }
}

} // namespace SortInBankMiniGame
