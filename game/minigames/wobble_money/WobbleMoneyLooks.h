#pragma once

#include "engine/core/Color.h"
#include "game/minigames/framework/KindLooks.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

enum class WobbleMoneyShape { Box, RoundedBox, Capsule, Sphere, Cylinder, Ring, NoteBox, Count };
enum class WobbleMoneyLook { Note, Count };

// The maze's meshes and materials, drawn in code and owned by the
// template's root, so every renderer of the instance can point at them.
class WobbleMoneyLooks : public KindLooks<WobbleMoneyShape, WobbleMoneyLook> {
public:
    using Shape = WobbleMoneyShape;
    using Look = WobbleMoneyLook;

    // The colour that ties a door to the money or key that opens it.
    static Engine::Color DoorTint(char door);

protected:
    void Fill() override;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
