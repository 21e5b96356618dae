#pragma once

#include "game/minigames/money_run/RunTrigger.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// Marks a shredder; the runner dies on it.
class ShredderTrigger : public RunTrigger {};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
