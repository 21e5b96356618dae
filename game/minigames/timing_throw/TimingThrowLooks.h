#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace TimingThrowMoney {

enum class TimingThrowShape { Box, Plane, Cylinder, Count };
enum class TimingThrowLook { Floor, Wall, ShredderBody, ShredderSlot, Stripe, Tray, Roll, Band, Count };

// The throw room's meshes, materials and textures, drawn in code and shared
// by its renderers; owned by the mini-game's root, so they go with it. The
// timing bar paints its own.
class TimingThrowLooks : public GameMechBehaviours::MiniGames::KindLooks<TimingThrowShape, TimingThrowLook> {
public:
    using Shape = TimingThrowShape;
    using Look = TimingThrowLook;

protected:
    void Fill() override;
};

} // namespace TimingThrowMoney
