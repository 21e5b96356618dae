/*
 * Forwards pointer down, drag and up to the matching event, with the same guard in each hook: the
 * component must be active and enabled and the event must have a subscriber. CoverScreen builds an
 * object that catches such input.
 */
#include "game/minigames/framework/InputEventHandler.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SceneKit.h"
#include "engine/scene/GameObject.h"

namespace InputControllers {

InputEventHandler& InputEventHandler::CoverScreen(Engine::GameObject& cameraObject, std::string_view name) {
    Engine::GameObject& area = Engine::SceneKit::Child(cameraObject, name, Engine::Vec3(0.0f, 0.0f, 1.0f));
    area.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(6.0f, 6.0f, 0.02f));
    // Shares the collider's object, so a press that hits the area reaches these hooks.
    return area.AddComponent<InputEventHandler>();
}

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
