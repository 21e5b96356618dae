/*
 * Activates the linked mini-game on waking, so SetTarget must come before Awake to have effect.
 */
#include "game/minigames/framework/Manipulator.h"

#include "game/minigames/framework/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames {

void Manipulator::Awake() {
    if (_miniGame != nullptr) {
        _miniGame->ActivateMiniGame(_levelIndex);
    }
}

} // namespace GameMechBehaviours::MiniGames
