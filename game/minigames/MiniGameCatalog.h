#pragma once

#include "game/minigames/framework/CatalogOptions.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <vector>

namespace GameMechBehaviours::MiniGames {

// The template of every registered mini-game kind (see MiniGameKinds.h), as
// the editor's list on the host held them, in the order of their types.
std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> MiniGameCatalog(const CatalogOptions& options);

} // namespace GameMechBehaviours::MiniGames
