#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

// The run as the editor would have laid it out: the runner at the start of
// a track, a camera behind and above it that follows it, and a drag area
// over the whole screen. Each level's track, money, shredders and finish are
// built when the level starts, from assets/minigames/money_run.json (read
// when the template is made; a file that cannot be read is logged as each
// copy is built and the built-in level plays). With bots on, the root carries the
// autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames::MoneyRun
