#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::MoneyRun {

// Follows the runner along the track and up and down, but keeps its own x,
// so steering does not swing the view.
class PlayerCamera : public Engine::Component {
public:
    Engine::GameObject* playerCameraTrans = nullptr;
    bool follow = true;

protected:
    void LateUpdate() override;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
