#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MetaGames::Wheel {

// The wheel room as the editor would have laid it out: the green free wheel
// with its spin counter and spin button, the golden mega wheel with its
// video and no-thanks buttons, and a camera in front. The slices' amounts
// come from assets/minigames/wheel_of_fortune.json, read when the template
// is made (a file that cannot be read is logged as each copy is built and
// the built-in amounts pay). With bots on, the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const MiniGames::CatalogOptions& options);

} // namespace GameMechBehaviours::MetaGames::Wheel
