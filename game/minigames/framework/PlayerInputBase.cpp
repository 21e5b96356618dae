/*
 * Ties an object's pointer events to the hooks its subclass implements. Awake finds the handler
 * component and Start subscribes to it, so the lookup has to come first. A press or a release
 * plays its feedback before the subclass hook runs, while a drag goes straight to its hook.
 */
#include "game/minigames/framework/PlayerInputBase.h"

#include "game/minigames/framework/Feedback.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/InputEventHandler.h"

namespace InputControllers {

void PlayerInputBase::Awake() { inputEventHandler = GetComponent<InputEventHandler>(); }

void PlayerInputBase::Start() {
    if (inputEventHandler == nullptr) {
        return;
    }
    // Each lambda captures this, so the handles are kept in a member of the same object.
    _inputSubscriptions.push_back(
        inputEventHandler->PointerDowned.Subscribe([this](const Engine::PointerEvent& e) {
            // Every touch-driven object answers a press and a release.
            Managers::Feedback::Play(Managers::Sounds::Press);
            OnObjectSelected(e);
        }));
    _inputSubscriptions.push_back(
        inputEventHandler->PointerDragged.Subscribe([this](const Engine::PointerEvent& e) { OnObjectDragged(e); }));
    _inputSubscriptions.push_back(
        inputEventHandler->PointerUpped.Subscribe([this](const Engine::PointerEvent& e) {
            Managers::Feedback::Play(Managers::Sounds::Release);
            OnObjectReleased(e);
        }));
}

void PlayerInputBase::ActivateController() {
    if (inputEventHandler != nullptr) {
        inputEventHandler->SetEnabled(true);
    }
    // The subclass hook runs even when the object has no handler to enable.
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
    if (inputEventHandler != nullptr) {
        inputEventHandler->SetEnabled(false);
    }
}

} // namespace InputControllers
