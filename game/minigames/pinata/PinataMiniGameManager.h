#pragma once

#include "game/minigames/framework/LinkedMiniGameManager.h"

namespace GameMechBehaviours::MiniGames::Pinata {

class PinataMiniGameController;

// Beat the pinata to get the money: hands the level to the controller and
// starts at once. It cannot be lost, so there is no restart button.
class PinataMiniGameManager : public LinkedMiniGameManager<PinataMiniGameController> {
public:
    PinataMiniGameManager() : LinkedMiniGameManager(MiniGameTypes::Pinata, true) {}

    Engine::Camera* MiniGameCamera() const override;
    void OnJustAfterMiniGameActivated() override;
};

} // namespace GameMechBehaviours::MiniGames::Pinata
