/*
 * Turns a press on a suitcase into a pick request to the controller instance, if there is one, and
 * shows the suitcase's states by setting triggers on its animator.
 */
#include "game/minigames/money_cup/Suitcase.h"

#include "engine/animation/Animator.h"
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"

namespace GameMechBehaviours::MiniGames::MoneyCup {

void Suitcase::Trigger(const char* name) {
    if (_animator != nullptr) {
        _animator->SetTrigger(name);
    }
}

void Suitcase::SetAnimShaking() { Trigger(ShakingTrigger); }

void Suitcase::SetAnimIdle() { Trigger(IdleTrigger); }

// Reads isSuccess at the moment of the call, so the flag must be settled first.
void Suitcase::SetAnimPicked() { Trigger(isSuccess ? SuccessTrigger : EmptyTrigger); }

void Suitcase::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (MoneyCupMiniGameController* controller = MoneyCupMiniGameController::Instance()) {
        controller->Pick(*this);
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
