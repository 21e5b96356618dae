#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// The press area over the whole screen: it only tells that a press began
// (the chase reads the fingers itself).
class InputContainer : public Engine::Component {
public:
    Engine::Event<> PointerDown;

protected:
    void OnPointerDown(const Engine::PointerEvent&) override { PointerDown.Raise(); }
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
