/*
 * Describes the money slap game to the framework as a single record: its names, level file,
 * instructions and the function that makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_slap/MoneySlapTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneySlapKind() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambda only forwards the options; no prefab is made until it is called.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneySlap,
                                   .Name = "MoneySlap",
                                   .Block = "T",
                                   .LevelFile = "money_slap.json",
                                   .Description = "Tap & Slap with Money",
                                   .Title = "money slap",
                                   .HowToPlay = "tap to stop the needle on the dial, green for a hard slap, red and you are slapped",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MoneySlap::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
