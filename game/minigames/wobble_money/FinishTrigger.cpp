#include "game/minigames/wobble_money/FinishTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

void FinishTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Only the character gets out: a door leaf or a loose body crossing the
    // exit must not win the level.
    if (_controller == nullptr || other.Owner().GetComponentInParent<CharacterMain>() == nullptr) {
        return;
    }
    _controller->WinGame();
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
