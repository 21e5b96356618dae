#pragma once

#include "game/minigames/framework/LinkedMiniGameManager.h"

namespace FitInTheSuitcaseMiniGame {

class FitInTheSuitcaseController;

// "Place Money into Suitcase": drag each item outside the open suitcase
// into its own slot. It cannot be lost; the host's restart button stays.
class FitInTheSuitcase : public GameMechBehaviours::MiniGames::LinkedMiniGameManager<FitInTheSuitcaseController> {
public:
    FitInTheSuitcase() : LinkedMiniGameManager(MiniGameTypes::SuitCaseInPlacement, false) {}

    Engine::Camera* MiniGameCamera() const override;
    void OnJustAfterMiniGameActivated() override;
};

} // namespace FitInTheSuitcaseMiniGame
