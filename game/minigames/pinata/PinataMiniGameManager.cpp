/*
 * Passes the level index to the linked controller once the mini-game is activated, then starts
 * play; without a controller it logs an error, still starts, and returns a null camera.
 */
#include "game/minigames/pinata/PinataMiniGameManager.h"

#include "engine/app/Context.h"
#include "game/minigames/pinata/PinataMiniGameController.h"

namespace GameMechBehaviours::MiniGames::Pinata {

Engine::Camera* PinataMiniGameManager::MiniGameCamera() const {
    return Controller() != nullptr ? Controller()->MiniGameCamera() : nullptr;
}

void PinataMiniGameManager::OnJustAfterMiniGameActivated() {
    if (Controller() == nullptr) {
        Ctx().GetLog().Error("Pinata: no controller linked");
    } else {
        Controller()->Init(LevelIndex());
    }
    StartMiniGame();
}

} // namespace GameMechBehaviours::MiniGames::Pinata
