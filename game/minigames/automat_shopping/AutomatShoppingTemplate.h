#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"

#include <vector>

namespace AutomatShoppingMiniGame {

// The mini-game's template as the editor would have saved it: the vending
// machine with its window, display, price tag and slot, the three items,
// the trigger tagged "Machine" in front of it, three pile places with a pile
// of each value, the camera with its picker, and (with bots on) the
// autoplay bot. The levels come from assets/minigames/automat_shopping.json;
// a file that cannot be read leaves the list empty, which the manager
// reports and ends as a failed level.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);
// The same scene playing the given levels (an empty list is refused by the
// manager at activation).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options,
                                                           std::vector<AutomatShoppingLevel> levels);

} // namespace AutomatShoppingMiniGame
