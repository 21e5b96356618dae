/*
 * Describes the merge game to the mini-game framework as one record of its names, texts and prefab
 * factory, which callers get by reference.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/merge_money/MergeMoneyTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MergeMoneyKind() {
    // The static is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MergeMoney,
                                   .Name = "MergeMoney",
                                   .Block = "U",
                                   .LevelFile = "merge_money.json",
                                   .Description = "Drag & Merge Money",
                                   .Title = "merge money",
                                   .HowToPlay = "drag a wad onto another of the same value to merge them, up to the value the suitcase lid asks for",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           // The level file is read when this lambda runs, not
                                           // when the record is built.
                                           return MergeMoneyMiniGame::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
