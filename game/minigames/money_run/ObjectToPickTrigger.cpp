/*
 * Notes a money item's place and parent once, so the repeat call at pickup cannot overwrite the
 * first values.
 */
#include "game/minigames/money_run/ObjectToPickTrigger.h"

#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

void ObjectToPickTrigger::Record() {
    if (_recorded) {
        return;
    }
    _recorded = true;
    startPos = GetTransform().Position();
    parentTransform = Owner().Parent();
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
