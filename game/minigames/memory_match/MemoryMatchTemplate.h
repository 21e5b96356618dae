#pragma once

#include "engine/core/Result.h"
#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/memory_match/MemoryMatchBoard.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

// Where the mini-game stands in the world, away from the game field and
// the other mini-games.
inline constexpr float WorldOffsetX = 200.0f;

// The memory-match template: a board of covered blocks on a table and the
// five denomination piles along the bottom, seen from above by a portrait
// camera that picks the blocks. Each board of the level list becomes one
// level template. The list is read once here from the shipped file; a
// broken file is logged when the template is built and leaves no levels.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);
// The same template playing the given list (or logging its error).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<MemoryMatchBoardList> boards);

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
