/*
 * Registers the slicing game's name, level file, texts and prefab maker as one constant record.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_slicing/MoneySlicingTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneySlicingKind() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    // CanBeLost is false in step with the game's manager, which finishes with success even when
    // notes were ruined.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneySlicing,
                                   .Name = "MoneySlicing",
                                   .Block = "G",
                                   .LevelFile = "money_slicing.json",
                                   .Description = "Slice at the Right Time",
                                   .Title = "money slicing",
                                   .HowToPlay = "tap anywhere to drop the blade when a seam between two notes is on the red line",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MoneySlicing::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
