#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/money_fishing/MoneyFishingLevels.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

// The fishing scene seen from above: every level's turning pond with its
// banknotes (only the played one shown), the rod with its hook and joint,
// the green and pink suitcases and the camera. Levels come from the level
// file; a broken file is logged and one small level is played instead.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

// The same with the levels given (tests).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options, MoneyFishingLevels levels);

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
