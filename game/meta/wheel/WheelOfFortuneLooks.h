#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace GameMechBehaviours::MetaGames::Wheel {

enum class WheelOfFortuneShape { Sector, Box, Disc, Torus, Cone, Quad, Count };
enum class WheelOfFortuneLook {
    Backdrop,
    Green,
    PaleGreen,
    Cream,
    Gold,
    DarkGold,
    Ruby,
    Rim,
    MegaRim,
    Hub,
    Pointer,
    CounterGreen,
    CounterWhite,
    ButtonGreen,
    ButtonGold,
    ButtonGrey,
    Shine,
    Count,
};

// The wheel room's meshes and materials, drawn in code and shared by every
// renderer of the room; owned by its root, so they go with it.
class WheelOfFortuneLooks : public MiniGames::KindLooks<WheelOfFortuneShape, WheelOfFortuneLook> {
public:
    using Shape = WheelOfFortuneShape;
    using Look = WheelOfFortuneLook;

    // A wheel's slice: a flat sector with its tip at the origin, 60 degrees
    // wide round +y, facing -z.
    static constexpr float SliceRadius = 3.4f;

protected:
    void Fill() override;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
