/*
 * Describes the match-striking game to the framework as one constant record, from its type and
 * texts to the factory of its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/flick_match/FlickMatchTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& FlickMatchKind() {
    // Made on the first call and shared by later ones, so the returned reference stays valid until
    // the program ends.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::FlickMatch,
                                   .Name = "FlickMatch",
                                   .Block = "D",
                                   .LevelFile = "flick_match.json",
                                   .Description = "Burn Fake Money",
                                   .Title = "flick match",
                                   .HowToPlay = "tap anywhere while the bar's needle is in the green to strike a match and burn the fake stack",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return FlickMatch::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
