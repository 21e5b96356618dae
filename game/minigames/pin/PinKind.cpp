/*
 * Supplies the description of the pin puzzle to the mini-game framework, built on the first call
 * and shared by reference afterwards.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/pin/PinMiniGameTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& PinKind() {
    // The prefab maker is only stored here and runs when called with the catalogue's options, so
    // asking for the kind builds no prefab.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::Pin,
                                   .Name = "Pin",
                                   .Block = "I",
                                   .LevelFile = "pin.json",
                                   .Description = "Drop Green Money to Suitcase",
                                   .Title = "pin",
                                   .HowToPlay = "drag the pins out so the green bales fall into the suitcase and none into the shredder",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return PinMiniGame::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
