/*
 * Remembers where a money item first lay and switches its collider, so the item can be carried and
 * later put back.
 */
#include "game/minigames/money_run/ObjectToPickTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// Only the first call notes anything, so later calls cannot overwrite the track position with one
// on the stack.
void ObjectToPickTrigger::Record() {
    if (_recorded) {
        return;
    }
    _recorded = true;
    startPos = GetTransform().Position();
    parentTransform = Owner().Parent();
}

void ObjectToPickTrigger::SetPickable(bool pickable) {
    if (auto* collider = GetComponent<Engine::Collider>()) {
        collider->SetEnabled(pickable);
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
