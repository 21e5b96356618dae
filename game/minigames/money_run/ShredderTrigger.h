#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// Marks a shredder: the runner that enters its trigger collider dies.
class ShredderTrigger : public Engine::Component {};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
