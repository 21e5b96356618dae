/*
 * Asks each registered kind in turn for its prefab, passing them the same options; the list is
 * built anew on each call.
 */
#include "game/minigames/MiniGameCatalog.h"

#include "game/minigames/framework/MiniGameKinds.h"

namespace GameMechBehaviours::MiniGames {

std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> MiniGameCatalog(const CatalogOptions& options) {
    std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> prefabs;
    for (const MiniGameKind* kind : MiniGameKinds()) {
        prefabs.push_back(kind->MakePrefab(options));
    }
    return prefabs;
}

} // namespace GameMechBehaviours::MiniGames
