/*
 * Describes memory match to the mini-game framework: its type, texts, level file and the function
 * that makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/memory_match/MemoryMatchTemplate.h"

namespace GameMechBehaviours::MiniGames {

// The descriptor is built on the first call and lives until the program ends, so callers may keep
// the reference. The lambda calls MakePrefab's one-argument overload, which loads the boards
// itself.
const MiniGameKind& MemoryMatchKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::MemoryMatch,
                                   .Name = "MemoryMatch",
                                   .Block = "K",
                                   .LevelFile = "memory_match.json",
                                   .Description = "Match Same Color Money",
                                   .Title = "memory match",
                                   .HowToPlay = "watch the notes under the blocks, then tap two blocks at a time to find equal pairs",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return MemoryMatch::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
