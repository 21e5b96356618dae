/*
 * Judges a tap on the timing bar, gives sound and vibration, and tells the manager whether it hit
 * the green.
 */
#include "game/minigames/flick_match/FlickMatchBar.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/flick_match/ThrowMatchMiniGameManager.h"

namespace GameMechBehaviours::MiniGames {

void FlickMatchBar::Initialize(ThrowMatchMiniGameManager* manager) {
    _gameManager = manager;
    Close();
}

void FlickMatchBar::Close() {
    CancelIndicator();
    HideBar();
}

void FlickMatchBar::OnClick() {
    // Taps between rounds, or a second tap in the same one, end here without a sound.
    if (!WaitingForInput) {
        return;
    }
    Managers::SoundManager::Play(Managers::Sounds::Throw);
    CancelIndicator();
    // Cleared before the manager is told, so a wait started inside CorrectTap or FalseTap is not
    // undone here.
    WaitingForInput = false;
    const bool inGreen = IsIndicatorInGreen();
    Managers::VibrationManager::Vibrate(inGreen ? Haptics::HapticTypes::Success : Haptics::HapticTypes::Warning, false);
    if (_gameManager == nullptr) {
        return;
    }
    if (inGreen) {
        _gameManager->CorrectTap();
    } else {
        _gameManager->FalseTap();
    }
}

} // namespace GameMechBehaviours::MiniGames
