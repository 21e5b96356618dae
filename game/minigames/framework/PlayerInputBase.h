#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/events/Subscription.h"

#include <vector>

namespace InputControllers {

class InputEventHandler;

// The base of every touch-driven item: presses, drags and releases on its
// own object arrive through the InputEventHandler beside it, from the
// item's first frame on. Subclasses that override Awake or Start call these.
class PlayerInputBase : public Engine::Component {
public:
    // Editor bindings only; game code gates input by enabling the item.
    virtual void ActivateController();
    virtual void DeactivateController();

protected:
    void Awake() override;
    void Start() override;

    virtual void OnObjectDragged(const Engine::PointerEvent& event) = 0;
    virtual void OnObjectSelected(const Engine::PointerEvent& event) = 0;
    virtual void OnObjectReleased(const Engine::PointerEvent& event) = 0;
    virtual void InitOnActivate() = 0;

    InputEventHandler* inputEventHandler = nullptr;
    // Working state of the smoothed follow movement.
    Engine::Vec3 velocity{0.0f};

private:
    std::vector<Engine::Subscription> _inputSubscriptions;
};

} // namespace InputControllers
