#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

// The tap area over the whole screen: a collider in front of the
// mini-game camera. A click raises PointerClick only while input is allowed.
class InputField : public Engine::Component {
public:
    bool inputAllowed = false;
    Engine::Event<const Engine::PointerEvent&> PointerClick;

protected:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
