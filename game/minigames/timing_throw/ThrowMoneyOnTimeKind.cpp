#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/timing_throw/TimingThrowTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& ThrowMoneyOnTimeKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::ThrowMoneyOnTime,
                                   .Name = "ThrowMoneyOnTime",
                                   .Block = "P",
                                   .LevelFile = "timing_throw.json",
                                   .Description = "Throw Fake Money",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           return TimingThrowMoney::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
