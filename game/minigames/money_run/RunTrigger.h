#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// The runner's contacts are boxes on the flat track: each trigger keeps its
// half size, and the runner tests its own box against them every frame
// (the track has no bodies, so no physics step is needed for a contact).
class RunTrigger : public Engine::Component {
public:
    Engine::Vec3 HalfExtents{0.5f};

    // True when a box centred at `centre` with half size `half` overlaps
    // this trigger (y is ignored: everything stands on the track).
    bool Overlaps(const Engine::Vec3& centre, const Engine::Vec3& half) const;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
