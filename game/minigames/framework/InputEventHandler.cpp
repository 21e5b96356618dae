/*
 * Passes pointer down, drag and up hooks on to three events. Each hook checks on every call that
 * the component is active and enabled, so disabling it in the middle of a drag also drops the
 * final up.
 */
#include "game/minigames/framework/InputEventHandler.h"

namespace InputControllers {

void InputEventHandler::OnPointerDown(const Engine::PointerEvent& event) {
    if (IsActiveAndEnabled() && PointerDowned.HasSubscribers()) {
        PointerDowned.Raise(event);
    }
}

void InputEventHandler::OnPointerDrag(const Engine::PointerEvent& event) {
    if (IsActiveAndEnabled() && PointerDragged.HasSubscribers()) {
        PointerDragged.Raise(event);
    }
}

void InputEventHandler::OnPointerUp(const Engine::PointerEvent& event) {
    if (IsActiveAndEnabled() && PointerUpped.HasSubscribers()) {
        PointerUpped.Raise(event);
    }
}

} // namespace InputControllers
