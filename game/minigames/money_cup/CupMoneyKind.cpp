#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_cup/MoneyCupTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& CupMoneyKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::CupMoney,
                                   .Name = "CupMoney",
                                   .Block = "X",
                                   .LevelFile = "money_cup.json",
                                   .Description = "Find & Get the Money!",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MoneyCup::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
