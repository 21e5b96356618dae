#pragma once

#include "game/minigames/framework/LinkedMiniGameManager.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class FindDifferencesController;

// The mini-game side of find the differences; the controller runs the notes
// and is set up before the level shows.
class FindDifferencesMinigame : public LinkedMiniGameManager<FindDifferencesController> {
public:
    FindDifferencesMinigame() : LinkedMiniGameManager(MiniGameTypes::FindTheDifferences, true) {}

    Engine::Camera* MiniGameCamera() const override;
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
