#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLevels.h"

#include <vector>

namespace FitInTheSuitcaseMiniGame {

// The mini-game's template: a table with the open suitcase (its lid opens
// on "Enter" and shuts on "Exit"), nine slots in its lining (each a
// trigger under the dark shape of its item, with a pale ghost shown while
// the item is dragged), the nine items with their animators and the spots
// in front where a level's items wait, the camera with its picker, the
// tutorial hand and (with bots on) the autoplay bot. The levels come from
// assets/minigames/fit_in_the_suitcase.json; a file that cannot be read is
// logged and the built-in level plays.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options);
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options,
                                                           std::vector<FitInTheSuitcaseLevel> levels);

} // namespace FitInTheSuitcaseMiniGame
