#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

// The duel as the editor would have laid it out: the two duellists on a
// stage with their hearts above them, the dial at the bottom and a tap area
// over the whole screen. Levels come from assets/minigames/money_slap.json,
// read when the template is made; a file that cannot be read is
// logged and the built-in level plays. With bots on, the root carries the
// autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames::MoneySlap
