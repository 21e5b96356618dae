#pragma once

#include "game/minigames/framework/MiniGameManager.h"

class ThrowBulkToShredderController;

namespace ThrowBulk {

// The host's view of the shredder throw; the play is its controller's.
// It restarts itself: a second chance continues in place.
class ThrowBulkToShredder : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    ThrowBulkToShredder() : MiniGameManager(MiniGameTypes::ThrowBulkToShredder) {}

    void SetLinks(ThrowBulkToShredderController* controller, Engine::GameObject* canvas) {
        _controller = controller;
        _canvas = canvas;
    }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return true; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

private:
    ThrowBulkToShredderController* _controller = nullptr;
    Engine::GameObject* _canvas = nullptr;
    int _levelIndex = 0;
};

} // namespace ThrowBulk
