/*
 * Gives the runner flat box contacts to test against, and remembers where a money item lay before
 * it is carried off.
 */
#include "game/minigames/money_run/MoneyRunTriggers.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace GameMechBehaviours::MiniGames::MoneyRun {

bool RunTrigger::Overlaps(const Engine::Vec3& centre, const Engine::Vec3& half) const {
    const Engine::Vec3 own = GetTransform().Position();
    // Strict comparison: boxes whose edges just meet do not count as overlapping.
    return std::abs(own.x - centre.x) < HalfExtents.x + half.x && std::abs(own.z - centre.z) < HalfExtents.z + half.z;
}

void ObjectToPickTrigger::Record() {
    if (_recorded) {
        return;
    }
    _recorded = true;
    startPos = GetTransform().Position();
    parentTransform = Owner().Parent();
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
