/*
 * Describes the wheel of fortune to the minigame catalogue as one constant record, whose
 * MakePrefab passes the catalogue's options on to the wheel's own scene builder.
 */
#include "game/minigames/framework/MiniGameKinds.h"
#include "game/meta/wheel/WheelOfFortuneTemplate.h"

namespace GameMechBehaviours::MiniGames {

const MiniGameKind& WheelOfFortuneKind() {
    // Built once, on the first call, so the returned reference stays valid and does not depend on
    // the start-up order of other globals.
    static const MiniGameKind kind{.Type = Managers::MiniGameTypes::WheelOfFortune,
                                   .Name = "WheelOfFortune",
                                   .Block = "O",
                                   .LevelFile = "wheel_of_fortune.json",
                                   .Description = "Spin to Earn",
                                   .Title = "the wheel of fortune",
                                   .HowToPlay = "tap SPIN for the free spins, then watch a video to spin the golden wheel, or decline",
                                   .CanBeLost = false,
                                   .MakePrefab =
                                       [](const CatalogOptions& options) {
                                           return MetaGames::Wheel::MakePrefab(options);
                                       }};
    return kind;
}

} // namespace GameMechBehaviours::MiniGames
