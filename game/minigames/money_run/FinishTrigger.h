#pragma once

#include "game/minigames/money_run/RunTrigger.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// The finish line; the run is won when the runner reaches it.
class FinishTrigger : public RunTrigger {};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
