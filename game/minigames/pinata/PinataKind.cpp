/*
 * Describes the pinata to the mini-game framework: its texts, its level file and how to make its
 * prefab.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/pinata/PinataTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& PinataKind() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. CanBeLost is false, so it is declared as a game without a losing end.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::Pinata,
                                   .Name = "Pinata",
                                   .Block = "Y",
                                   .LevelFile = "pinata.json",
                                   .Description = "Beat Pinata to Get Money!",
                                   .Title = "pinata",
                                   .HowToPlay = "tap the pinata until it breaks",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return Pinata::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
