/*
 * Wraps switching the root object on and off in the mini-game's before and after hooks, and turns
 * its progress calls into events for whoever hosts it.
 */
#include "game/minigames/framework/MiniGameManager.h"

#include "engine/scene/Scene.h"
#include "game/minigames/framework/KeysCheck.h"

namespace GameMechBehaviours::MiniGames {

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex) {
    // Runs while the object is still inactive, so the level index is known before activation wakes
    // its components.
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    Owner().SetActive(true);
    OnJustAfterMiniGameActivated();
}

void MiniGameManager::DeActivateMiniGame() {
    OnJustBeforeMiniGameDeActivated();
    Owner().SetActive(false);
    OnJustAfterMiniGameDeActivated();
}

void MiniGameManager::StartMiniGame() { Started.Raise(); }

void MiniGameManager::GainScore(int scoreAmount) { Scored.Raise(scoreAmount); }

void MiniGameManager::FinishMiniGame(bool isSuccessful) {
    if (!isSuccessful) {
        Finished.Raise(false);
        return;
    }
    // The instance may be gone when a chest room closes much later.
    const Engine::Handle<Engine::Component> self(&GetScene(), Id());
    Managers::KeysCheck::CheckKeysAndDo([self] {
        // A handle to a destroyed instance yields null here, and nothing is raised.
        if (auto* game = dynamic_cast<MiniGameManager*>(self.Get())) {
            game->Finished.Raise(true);
        }
    });
}

void MiniGameManager::RestartMiniGame() { RestartedInternally.Raise(); }

} // namespace GameMechBehaviours::MiniGames
