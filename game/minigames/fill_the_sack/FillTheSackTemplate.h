#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace FillTheSack {

// The vault room as the editor would have laid it out: the pipe overhead
// with its pour states, the note stream, the sack on the floor with its
// fill and its three reactions, and a touch area over the whole screen.
// Levels come from assets/minigames/fill_the_sack.json, read when the
// template is made; a file that cannot be read is logged and the built-in
// level plays. With bots on, the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);

} // namespace FillTheSack
