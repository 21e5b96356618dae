/*
 * Remembers the level index given before activation and passes it to the controller's Init once
 * the game is active. Init comes before StartMiniGame, so the round is reset by the time it
 * starts.
 */
#include "game/minigames/pinata/PinataMiniGameManager.h"

#include "engine/app/Context.h"
#include "game/minigames/pinata/PinataMiniGameController.h"

namespace GameMechBehaviours::MiniGames::Pinata {

Engine::Camera* PinataMiniGameManager::MiniGameCamera() const {
    return _controller != nullptr ? _controller->MiniGameCamera() : nullptr;
}

void PinataMiniGameManager::OnJustAfterMiniGameActivated() {
    if (_controller == nullptr) {
        Ctx().GetLog().Error("Pinata: no controller linked");
    } else {
        _controller->Init(_levelIndex);
    }
    StartMiniGame();
}

} // namespace GameMechBehaviours::MiniGames::Pinata
