/*
 * Describes the mini-game to the framework in one constant record: its names and texts, its level
 * file and the function that builds its template.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/find_the_odd/FindTheOddTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& FindTheOddKind() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::FindTheOdd,
                                   .Name = "FindTheOdd",
                                   .Block = "M",
                                   .LevelFile = "find_the_odd.json",
                                   .Description = "Tap Fake Money",
                                   .Title = "find the odd",
                                   .HowToPlay = "tap the fake note in the top row",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return FindTheOdd::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
