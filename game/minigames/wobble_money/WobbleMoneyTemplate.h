#pragma once

#include "engine/core/Result.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// Where the mini-game stands in the world, away from the game field and
// the other mini-games.
inline constexpr float WorldOffsetX = 1600.0f;

// The wobble-money template: a walled maze on a floor seen from above by a
// portrait camera, with a press area over the screen. Each maze of the
// list becomes one level template holding the character, its money, keys,
// doors and exit. The list is read once here from the shipped file; a
// broken file is logged when the template is built and the built-in maze
// plays instead.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);
// The same template playing the given list (or logging its error).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<std::vector<WobbleMoneyMaze>> levels);

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
