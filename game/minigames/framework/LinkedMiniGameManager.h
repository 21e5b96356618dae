#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames {

// The mini-game side of a kind whose play one controller runs: the template
// links the controller, activation remembers the level index, there is no
// canvas, it never restarts in place and deactivation has nothing to undo.
// A kind says where its camera is and when its controller starts.
template <typename ControllerType>
class LinkedMiniGameManager : public MiniGameManager {
public:
    LinkedMiniGameManager(MiniGameTypes gameType, bool hideRestartButton)
        : MiniGameManager(gameType), _hideRestartButton(hideRestartButton) {}

    // Editor link, set by the template; not owned.
    void SetController(ControllerType* link) { _controller = link; }
    ControllerType* Controller() const { return _controller; }
    int LevelIndex() const { return _levelIndex; }

    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return _hideRestartButton; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    ControllerType* _controller = nullptr;
    int _levelIndex = 0;
    bool _hideRestartButton;
};

} // namespace GameMechBehaviours::MiniGames
