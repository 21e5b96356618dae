/*
 * Describes the merge board to the mini-game framework as one shared record: its type, texts,
 * level file name, the flag that it cannot be lost, and the function that builds its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/meta/mergegems/MergeGemsTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& MergeGemsKind() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MergeGems,
                                   .Name = "MergeGems",
                                   .Block = "Z",
                                   .LevelFile = "merge_gems.json",
                                   .Description = "Merge Three to Upgrade!",
                                   .Title = "the merge-gems board",
                                   .HowToPlay = "see below",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MergeGems::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
