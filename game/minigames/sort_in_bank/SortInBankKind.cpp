/*
 * Describes the sort-in-bank mini-game to the catalog as one constant record, built on the first
 * call and shared by later ones.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/sort_in_bank/SortInBankTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& SortInBankKind() {
    // LevelFile does not steer loading: SortInBankLevels::DefaultFile spells the same name itself,
    // so a renamed file must be changed in both places.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::SortInBank,
                                   .Name = "SortInBank",
                                   .Block = "F",
                                   .LevelFile = "sort_in_bank.json",
                                   .Description = "Group Things in Quarters",
                                   .Title = "sort in bank",
                                   .HowToPlay = "drag items between free slots of the safe-deposit wall until each group of four holds one kind",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           return SortInBankMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
