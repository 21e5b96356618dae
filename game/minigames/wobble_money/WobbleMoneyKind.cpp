/*
 * Describes wobble money to the minigame framework in one record: its type, names, level file,
 * player texts and the function that makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/wobble_money/WobbleMoneyTemplate.h"

namespace GameMechBehaviours::MiniGames {

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference. The prefab itself is made only when MakePrefab is called.
const MiniGameKind& WobbleMoneyKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::WobbleMoney,
                                   .Name = "WobbleMoney",
                                   .Block = "R",
                                   .LevelFile = "wobble_money.json",
                                   .Description = "Get the Money and Get Out",
                                   .Title = "wobble money",
                                   .HowToPlay = "drag the character through the maze, picking up money and keys that open doors, to the exit",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return WobbleMoney::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
