#pragma once

#include "game/minigames/framework/HeldToolBehaviour.h"

namespace GameMechBehaviours::GameItems {

// The magnifying glass of the game field (see MagnifierTool).
using MagnifyingGlassBehaviour = HeldToolBehaviour<MagnifierTool>;

} // namespace GameMechBehaviours::GameItems
