/*
 * Describes this mini-game to the shared framework as one constant record: its type, texts and
 * level file, and the function that makes its prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& ThrowBulkToShredderKind() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    // MakePrefab is stored as a function, so no prefab is made until it is called.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::ThrowBulkToShredder,
                                   .Name = "ThrowBulkToShredder",
                                   .Block = "J",
                                   .LevelFile = "throw_bulk_to_shredder.json",
                                   .Description = "Throw Fake Money to Shredder",
                                   .Title = "throw bulk to shredder",
                                   .HowToPlay = "press, pull back towards you (dots show the arc) and let go to throw the next bundle into the shredder",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return ThrowBulk::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
