/*
 * Describes the money fishing game in one constant record: its names, level file, help text and
 * the callback that builds its prefab from the options it is given.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_fishing/MoneyFishingTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneyFishingKind() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneyFishing,
                                   .Name = "MoneyFishing",
                                   .Block = "W",
                                   .LevelFile = "money_fishing.json",
                                   .Description = "Catch the Moneys!",
                                   .Title = "money fishing",
                                   .HowToPlay = "drag the rod over the pond to hook a note and carry it to the suitcase of its colour",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MoneyFishing::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
