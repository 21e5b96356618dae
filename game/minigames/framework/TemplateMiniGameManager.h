#pragma once

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames {

// The starting point of a new mini-game: a camera from its link, no canvas,
// both restart flags false and empty activation hooks.
class TemplateMiniGameManager : public MiniGameManager {
public:
    explicit TemplateMiniGameManager(MiniGameTypes gameType) : MiniGameManager(gameType) {}

    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    Engine::Camera* MiniGameCamera() const override { return _camera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

private:
    Engine::Camera* _camera = nullptr;
};

} // namespace GameMechBehaviours::MiniGames
