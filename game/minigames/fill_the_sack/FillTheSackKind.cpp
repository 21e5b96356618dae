/*
 * Describes the mini-game as one constant record that holds its texts, its type and the function
 * that makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/fill_the_sack/FillTheSackTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& FillTheSackKind() {
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // lambda runs MakePrefab, and with it the level loading, only when it is called.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::FillTheSack,
                                   .Name = "FillTheSack",
                                   .Block = "L",
                                   .LevelFile = "fill_the_sack.json",
                                   .Description = "Move Bucket & Catch Money",
                                   .Title = "fill the sack",
                                   .HowToPlay = "drag anywhere to slide the sack left and right under the pipe's pour",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return FillTheSack::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
