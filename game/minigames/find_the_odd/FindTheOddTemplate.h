#pragma once

#include "engine/core/Result.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// Where the mini-game stands in the world, away from the game field.
inline constexpr float WorldOffsetX = 100.0f;

// The find-the-odd template: a table with the layers of notes in the
// middle, the shredder bottom left and the money stack bottom right, seen
// from above by a portrait camera that picks the notes. The level list is
// read once here from the shipped file; a broken file is logged when the
// template is built and leaves the manager without levels.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);
// The same template playing the given list (or logging its error).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<FindTheOddLevelList> levels);

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
