#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace InputControllers {

// Relays the engine's pointer hooks on this object as events for the
// touch-driven item beside it. Each event is raised only when someone
// listens, and nothing is relayed while the component is disabled.
class InputEventHandler : public Engine::Component {
public:
    Engine::Event<const Engine::PointerEvent&> PointerDowned;
    Engine::Event<const Engine::PointerEvent&> PointerDragged;
    Engine::Event<const Engine::PointerEvent&> PointerUpped;

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
};

} // namespace InputControllers
