/*
 * Describes money sorting to the mini-game catalog through one shared constant: its type, its
 * texts, its level file and the function that makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MoneySortingKind() {
    // Built once, on the first call; later calls return the same object, so callers may keep the
    // reference.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MoneySorting,
                                   .Name = "MoneySorting",
                                   .Block = "B",
                                   .LevelFile = "money_sorting.json",
                                   .Description = "Drag Money to True Pile",
                                   .Title = "money sorting",
                                   .HowToPlay = "drag each note of the deck onto the pile of its value",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           // Reading the level file waits until this lambda is
                                           // called.
                                           return SortingMoneyMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
