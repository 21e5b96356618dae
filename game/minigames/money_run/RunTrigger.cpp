/*
 * Detects contact by comparing centre distances with summed half sizes.
 */
#include "game/minigames/money_run/RunTrigger.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace GameMechBehaviours::MiniGames::MoneyRun {

bool RunTrigger::Overlaps(const Engine::Vec3& centre, const Engine::Vec3& half) const {
    const Engine::Vec3 own = GetTransform().Position();
    // With half sizes 0.5 and 0.25, centres 0.7 apart on both axes overlap; 0.75 apart on either
    // does not.
    return std::abs(own.x - centre.x) < HalfExtents.x + half.x && std::abs(own.z - centre.z) < HalfExtents.z + half.z;
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
