#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace ThrowBulk {

// The back room as the editor would have laid it out: the table with the
// row of bundles, the throwing hand's guide points and dots, the shredder
// and its stations, the floor as the miss area, the score label and a touch
// area over the whole screen. Levels come from
// assets/minigames/throw_bulk_to_shredder.json, read when the template is
// made; a file that cannot be read is logged and the built-in level plays.
// With bots on, the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

} // namespace ThrowBulk
