/*
 * Passes touch input on to the sack: a press starts the game, presses and drags store the latest
 * screen position, and Update hands that position to the sack each frame, so it keeps gliding
 * towards the last touch even when the finger rests or lifts.
 */
#include "game/minigames/fill_the_sack/BGButtonEventHandler.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Transform.h"
#include "game/minigames/fill_the_sack/MoneySack.h"

namespace FillTheSack {

void BGButtonEventHandler::Start() {
    PlayerInputBase::Start();
    if (_moneySack != nullptr) {
        _positionY = _moneySack->GetTransform().Position().y + POSITION_Y_OFFSET;
    }
}

void BGButtonEventHandler::Update() {
    if (_moneySack != nullptr) {
        _moneySack->MyUpdate(velocity, _smoothDampTime, _targetMovementPosition);
    }
}

void BGButtonEventHandler::OnObjectSelected(const Engine::PointerEvent& event) {
    if (!Enabled() || _moneySack == nullptr) {
        return;
    }
    _moneySack->StartMiniGame();
    // A press also sets the target, so the sack heads for the finger without waiting for a drag.
    OnObjectDragged(event);
}

void BGButtonEventHandler::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!Enabled()) {
        return;
    }
    _targetMovementPosition = event.ScreenPosition;
}

} // namespace FillTheSack
