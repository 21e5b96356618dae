#pragma once

#include "game/minigames/framework/HeldToolBehaviour.h"

namespace GameMechBehaviours::GameItems {

// The UV lamp of the game field (see UvLampTool).
using UVLightBehaviour = HeldToolBehaviour<UvLampTool>;

} // namespace GameMechBehaviours::GameItems
