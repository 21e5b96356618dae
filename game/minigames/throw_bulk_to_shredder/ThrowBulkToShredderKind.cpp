#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& ThrowBulkToShredderKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::ThrowBulkToShredder,
                                   .Name = "ThrowBulkToShredder",
                                   .Block = "J",
                                   .LevelFile = "throw_bulk_to_shredder.json",
                                   .Description = "Throw Fake Money to Shredder",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return ThrowBulk::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
