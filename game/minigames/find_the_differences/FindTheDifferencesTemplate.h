#pragma once

#include "engine/core/Result.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// Where the mini-game stands in the world, away from the game field and
// the other mini-games.
inline constexpr float WorldOffsetX = 1300.0f;

// The find-the-differences template: a real note above its fake copy on a
// table, the found counter over them, the money pile and the shredder
// below, seen from above by a portrait camera that picks the tap areas.
// Each level of the list becomes one level template. The list is read
// once here from the shipped file; a broken file is logged when the
// template is built and the built-in level plays instead.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);
// The same template playing the given list (or logging its error).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<std::vector<DifferencesLevel>> levels);

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
