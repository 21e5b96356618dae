#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Engine {
class GameObject;
}

namespace InputControllers {

// Relays the engine's pointer hooks on this object as events for the
// touch-driven item beside it. Each event is raised only when someone
// listens, and nothing is relayed while the component is disabled.
class InputEventHandler : public Engine::Component {
public:
    // A touch area as a child of the camera's object, just in front of the
    // lens and wider than the view, so every press on the screen lands on
    // it first; the handler is owned by that child (its Owner()).
    static InputEventHandler& CoverScreen(Engine::GameObject& cameraObject, std::string_view name);

    Engine::Event<const Engine::PointerEvent&> PointerDowned;
    Engine::Event<const Engine::PointerEvent&> PointerDragged;
    Engine::Event<const Engine::PointerEvent&> PointerUpped;

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
};

} // namespace InputControllers
