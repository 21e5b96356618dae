#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/PlayerInputBase.h"

namespace SMSMiniGame {

class SMSMiniGameManager;

// An invisible touch target in front of the shredding camera that covers
// the whole screen: a press anywhere is the player's tap.
class SMSMiniGameInvisButton : public InputControllers::PlayerInputBase {
public:
    static inline Engine::Event<> Clicked;

    void SetManager(SMSMiniGameManager* smsMoney) { _smsMoney = smsMoney; }

protected:
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent&) override {}
    void OnObjectReleased(const Engine::PointerEvent&) override {}
    void InitOnActivate() override {}

private:
    SMSMiniGameManager* _smsMoney = nullptr;
};

} // namespace SMSMiniGame
