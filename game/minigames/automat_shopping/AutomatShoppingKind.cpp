/*
 * Describes the mini-game to the shared framework as one constant record, built on the first call
 * and handed out by reference afterwards, with the prefab itself made on demand through the
 * mini-game's own template.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/automat_shopping/AutomatShoppingTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& AutomatShoppingKind() {
    // A function-local static does not depend on initialisation order between source files, and
    // references to it stay valid until the program shuts down.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::AutomatShopping,
                                   .Name = "AutomatShopping",
                                   .Block = "H",
                                   .LevelFile = "automat_shopping.json",
                                   .Description = "Drag & Add Up to Right Amount",
                                   .Title = "automat shopping",
                                   .HowToPlay = "drag notes from the piles into the machine's slot to pay exactly the price on its screen",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           return AutomatShoppingMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
