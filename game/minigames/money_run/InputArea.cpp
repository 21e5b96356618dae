/*
 * Turns pointer events into a held flag and horizontal drag steps; a press alone already sets
 * interactStart, and lifting the finger does not clear it.
 */
#include "game/minigames/money_run/InputArea.h"

#include "engine/input/PointerEvent.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

void InputArea::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    interactStart = true;
    _held = true;
}

void InputArea::OnPointerUp(const Engine::PointerEvent& /*event*/) { _held = false; }

void InputArea::OnPointerDrag(const Engine::PointerEvent& event) {
    interactStart = true;
    DragInput.Raise(event.Delta.x);
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
