/*
 * Describes the cross road mini-game to the framework as one record of its names, texts, level
 * file and prefab maker.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/cross_road/CrossRoadTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& CrossRoadKind() {
    // A local static is built on the first call and lives until the program ends, so callers may
    // keep the reference. The lambda picks the MakePrefab that takes only the options.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::CrossRoad,
                                   .Name = "CrossRoad",
                                   .Block = "V",
                                   .LevelFile = "cross_road.json",
                                   .Description = "Make Money Cross the Road",
                                   .Title = "cross road",
                                   .HowToPlay = "tap the arrow button to step the front note across the road between the shredder cars",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return CrossRoad::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
