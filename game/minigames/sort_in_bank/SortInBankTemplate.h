#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/sort_in_bank/SortInBankLevel.h"

#include <vector>

namespace SortInBankMiniGame {

// The mini-game's template: the vault wall with its groups of four slots
// (each a trigger with a white ring and a ring that lights when its group
// is complete), the camera with its picker, the item factory the levels
// use, and (with bots on) the autoplay bot. The levels come from
// assets/minigames/sort_in_bank.json; a file that cannot be read leaves
// the list empty, which ends the level as failed with a message.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options,
                                                           std::vector<SortInBankLevel> levels);

} // namespace SortInBankMiniGame
