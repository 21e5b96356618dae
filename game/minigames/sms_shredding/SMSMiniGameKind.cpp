/*
 * Describes the shredding game to the mini-game framework: its type, its texts, its level file,
 * that it can be lost, and how its prefab is made. The record is built on the first call and
 * returned by reference from then on, so callers share one copy; the options come in when
 * MakePrefab is called.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& SMSMiniGameKind() {
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::SMSMiniGame,
                                   .Name = "SMSMiniGame",
                                   .Block = "S",
                                   .LevelFile = "sms_shredding.json",
                                   .Description = "Tap to Shred Money",
                                   .Title = "SMS shredding",
                                   .HowToPlay = "tap anywhere to stop the sliding note when it is over the shredder's mouth",
                                   .CanBeLost = true,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) { return SMSMiniGame::MakePrefab(options); }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
