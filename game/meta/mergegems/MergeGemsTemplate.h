#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::MergeGems {

// The board as the editor would have laid it out: 100 tiles on a felt
// table under a tilted orthographic camera, twelve gem templates, the
// move counter and the more-gems and skip buttons at the bottom. The first
// visit's board comes from assets/minigames/merge_gems.json, read when the
// template is made; a file that cannot be read is logged as each copy is
// built and the built-in board is used. With bots on,
// the root carries the autoplay bot.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames::MergeGems
