/*
 * Describes the money run to the mini-game framework as one constant record: its texts, its level
 * file and a factory that forwards the catalogue options to MoneyRun::MakePrefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_run/MoneyRunTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneyRunKind() {
    // Built on the first call and shared by later ones, so the returned reference outlives the
    // call.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneyRun,
                                   .Name = "MoneyRun",
                                   .Block = "Q",
                                   .LevelFile = "money_run.json",
                                   .Description = "Dodge the Shredders & Collect the Money",
                                   .Title = "money run",
                                   .HowToPlay = "drag sideways to steer the runner past the shredders and through the money",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MoneyRun::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
