/*
 * Describes the ironing game to the catalogue: its texts, its level file and the function that
 * builds its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneyIroningKind() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneyIroning,
                                   .Name = "MoneyIroning",
                                   .Block = "E",
                                   .LevelFile = "money_ironing.json",
                                   .Description = "Iron Money & Place On Pile",
                                   .Title = "money ironing",
                                   .HowToPlay = "drag the iron over the crumpled note until it lies flat, then drag the note onto the pile",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           // The level file is read only when this is called, not
                                           // when the kind is listed.
                                           return IroningMoneyMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
