#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// The slicing room as the editor would have laid it out: a belt running
// towards the camera under a guillotine, the bundles beside it and a tap
// area over the screen. Each authored level of
// assets/minigames/money_slicing.json is one note template (the level index
// wraps round them); a file that cannot be read is logged and a built-in
// template plays. With bots on, the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
