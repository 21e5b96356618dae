#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

class MoneyRunMiniGameController;

// The drag area over the whole screen: a collider just in front of the
// mini-game camera. Every drag event raises DragInput with the pointer's
// horizontal movement in pixels since the previous event.
class InputArea : public Engine::Component {
public:
    MoneyRunMiniGameController* controller = nullptr;
    // Set once the player has begun a drag.
    bool interactStart = false;
    Engine::Event<float> DragInput;

    // A finger is on the area now (it went down on it and is not yet up).
    bool IsHeld() const { return _held; }

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    bool _held = false;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
