#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// The finish line; the run is won when the runner enters its trigger
// collider.
class FinishTrigger : public Engine::Component {};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
