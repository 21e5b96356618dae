#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames {

// Marks what the player aims at or watches in a level that takes its
// touches on the whole screen rather than on the object's own collider (a
// timing bar, a runner and what comes at it, a sack under a pour, shuffled
// cups): measured by its drawn meshes, it counts as a play object wherever
// the screen layout is checked, like a collider a touch can reach.
class PlayObject : public Engine::Component {};

} // namespace GameMechBehaviours::MiniGames
