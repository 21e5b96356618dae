#include "game/minigames/MiniGameCatalog.h"

#include "game/minigames/money_slap/MoneySlapTemplate.h"
#include "game/minigames/money_slicing/MoneySlicingTemplate.h"

namespace GameMechBehaviours::MiniGames {

std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> MiniGameCatalog(const CatalogOptions& options) {
    std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> prefabs;
    // One line per kind, kept in the order of MiniGameTypes:
    // prefabs.push_back(SomeKind::MakePrefab(options));
    prefabs.push_back(MoneySlicing::MakePrefab(options));
    prefabs.push_back(MoneySlap::MakePrefab(options));
    return prefabs;
}

} // namespace GameMechBehaviours::MiniGames
