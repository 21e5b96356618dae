#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace ThrowBulk {

enum class ThrowBulkShape { Box, Plane, Quad, Sphere, Cylinder, Torus, Count };
enum class ThrowBulkLook { Floor, Backdrop, Table, Bundle, Band, ShredderBody, ShredderSlot, Stripe, Dot, Count };

// The back room's meshes, materials and textures, drawn in code and shared
// by every renderer of the mini-game; owned by its root, so they go with it.
class ThrowBulkLooks : public GameMechBehaviours::MiniGames::KindLooks<ThrowBulkShape, ThrowBulkLook> {
public:
    using Shape = ThrowBulkShape;
    using Look = ThrowBulkLook;

protected:
    void Fill() override;
};

} // namespace ThrowBulk
