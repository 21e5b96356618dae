#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::Pinata {

// The pinata scene: a star pinata hanging from a beam on a ball joint, its
// three models with their animators, the burst pools, the progress bar and
// the camera that picks the hits. Levels come from the pinata level file;
// a broken file is logged and a single easy level is played instead.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options);

// The same with the level goals (and, when given, how hard each level's
// hits push) given (tests).
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options, std::vector<int> scoreGoals,
                                                          std::vector<float> hitPowers = {});

} // namespace GameMechBehaviours::MiniGames::Pinata
