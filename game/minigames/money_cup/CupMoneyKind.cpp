/*
 * Describes the shell game to the mini-game framework as one entry: its name, level file, texts
 * and a callback that builds the prefab through MoneyCup::MakePrefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_cup/MoneyCupTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& CupMoneyKind() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. MoneyCupLevels::DefaultFile names the same level file and has to change with it.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::CupMoney,
                                   .Name = "CupMoney",
                                   .Block = "X",
                                   .LevelFile = "money_cup.json",
                                   .Description = "Find & Get the Money!",
                                   .Title = "money cup",
                                   .HowToPlay = "watch the money go into a suitcase, follow the shuffle and tap the suitcase that holds it",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MoneyCup::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
