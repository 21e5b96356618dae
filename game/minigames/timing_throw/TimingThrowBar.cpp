/*
 * Turns a tap into a throw: the indicator stops, and its place decides whether the manager's
 * current roll flies into the shredder or falls short. The bar is handed its manager by
 * Initialize, which must run first for a tap to reach a roll. The bar only starts the roll's
 * animation; the score follows later through the roll's own events.
 */
#include "game/minigames/timing_throw/TimingThrowBar.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/Extensions.h"
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"

namespace TimingThrowMoney {
namespace {

Engine::Routine DisableLater(TimingThrowBar* bar) {
    co_await Engine::Wait::Seconds{TimingThrowBar::DisableDelay};
    bar->Disable();
}

} // namespace

void TimingThrowBar::Initialize(TimingThrowRollMiniGameManager* manager) {
    _gameManager = manager;
    _firstInput = true;
    CancelIndicator();
    HideBar();
}

void TimingThrowBar::StartIndicatorMovement() {
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    TimingBar::StartIndicatorMovement();
}

// The sound and the end of the tutorial hand come before the waiting check, so they also happen
// for a tap that throws nothing.
void TimingThrowBar::OnClick() {
    Managers::SoundManager::Play(Managers::Sounds::Throw);
    if (_firstInput) {
        _firstInput = false;
        if (_gameManager != nullptr) {
            _gameManager->FinishTutorialHand();
        }
    }
    // Touches drive the primary pointer too, so this also holds for a finger.
    if (!WaitingForInput || !Ctx().Pointer().IsDown()) {
        return;
    }
    StartRoutine(DisableLater(this));
    PauseIndicator();
    // Cleared at once because the bar stays up for another 0.3 seconds; a second tap in that time
    // stops at the check above and cannot throw the roll twice.
    WaitingForInput = false;
    if (_gameManager == nullptr) {
        return;
    }
    ThrowableRollBehaviour* roll = _gameManager->CurrentRoll();
    if (roll == nullptr) {
        Ctx().GetLog().Error("TimingThrowBar: no roll at the throwing point");
        return;
    }
    if (IsIndicatorInGreen()) {
        roll->PlaySuccessAnim();
        return;
    }
    // Held by reference: a copy would lose any change the pick makes to the manager's list between
    // throws.
    std::vector<int>& failAnimIndexes = _gameManager->FailAnimIndexes();
    const int failAnim =
        Utilities::Extensions::PickRandomNoRepeat(failAnimIndexes, failAnimIndexes, {}, Ctx().GetRandom(), Ctx().GetLog());
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Warning, false);
    roll->PlayRandomFailAnim(failAnim);
}

} // namespace TimingThrowMoney
