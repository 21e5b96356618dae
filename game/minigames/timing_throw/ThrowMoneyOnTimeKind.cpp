/*
 * Describes the timing throw to the mini-game framework in one constant record: its type, texts,
 * level file and the function that builds its prefab from the catalog options.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/timing_throw/TimingThrowTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& ThrowMoneyOnTimeKind() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::ThrowMoneyOnTime,
                                   .Name = "ThrowMoneyOnTime",
                                   .Block = "P",
                                   .LevelFile = "timing_throw.json",
                                   .Description = "Throw Fake Money",
                                   .Title = "timing throw",
                                   .HowToPlay = "tap anywhere while the bar's needle is in the green to throw the roll into the shredder",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           return TimingThrowMoney::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
