/*
 * Describes the suitcase game to the framework as one constant record, from its type and texts to
 * the factory of its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& SuitCaseInPlacementKind() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::SuitCaseInPlacement,
                                   .Name = "SuitCaseInPlacement",
                                   .Block = "C",
                                   .LevelFile = "fit_in_the_suitcase.json",
                                   .Description = "Place Money into Suitcase",
                                   .Title = "fit in the suitcase",
                                   .HowToPlay = "drag each item into the slot of its shape in the open suitcase",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           // MakePrefab has two overloads; passing the options
                                           // alone picks the one that loads the level file.
                                           return FitInTheSuitcaseMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
