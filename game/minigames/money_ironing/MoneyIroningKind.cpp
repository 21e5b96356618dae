#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneyIroningKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneyIroning,
                                   .Name = "MoneyIroning",
                                   .Block = "E",
                                   .LevelFile = "money_ironing.json",
                                   .Description = "Iron Money & Place On Pile",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           return IroningMoneyMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
