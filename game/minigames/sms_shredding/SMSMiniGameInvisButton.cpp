/*
 * Passes a press on in a fixed order: first to the event's subscribers, then to the manager if one
 * is set.
 */
#include "game/minigames/sms_shredding/SMSMiniGameInvisButton.h"

#include "game/minigames/sms_shredding/SMSMiniGameManager.h"

namespace SMSMiniGame {

void SMSMiniGameInvisButton::OnObjectSelected(const Engine::PointerEvent&) {
    Clicked.Raise();
    if (_smsMoney != nullptr) {
        _smsMoney->OnClick();
    }
}

} // namespace SMSMiniGame
