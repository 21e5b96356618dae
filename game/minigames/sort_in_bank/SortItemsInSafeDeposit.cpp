#include "game/minigames/sort_in_bank/SortItemsInSafeDeposit.h"

#include "engine/animation/Animator.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

namespace SortInBankMiniGame {

Engine::Camera* SortItemsInSafeDeposit::MiniGameCamera() const {
    return controller != nullptr ? controller->GetLinks().MiniGameCamera : nullptr;
}

void SortItemsInSafeDeposit::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    if (controller == nullptr) {
        return;
    }
    controller->Init(_levelIndex);
    if (controller->GetLinks().EnterExitAnimator != nullptr) {
        controller->GetLinks().EnterExitAnimator->SetTrigger("Enter");
    }
}

} // namespace SortInBankMiniGame
