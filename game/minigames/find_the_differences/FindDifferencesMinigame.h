#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class FindDifferencesController;

// The mini-game side of find the differences; the controller runs the notes.
class FindDifferencesMinigame : public MiniGameManager {
public:
    FindDifferencesMinigame() : MiniGameManager(MiniGameTypes::FindTheDifferences) {}

    // Editor link, set by the template; not owned.
    void SetController(FindDifferencesController* link) { controller = link; }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    FindDifferencesController* controller = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
