#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace AutomatShoppingMiniGame {

enum class AutomatShoppingShape { Floor, Box, Note, Gem, Quad, Ring, Count };
enum class AutomatShoppingLook {
    FloorTiles,
    MachineRed,
    Trim,
    Glass,
    Screen,
    Slot,
    Tag,
    Pad,
    GreenGem,
    WhiteGem,
    Star,
    Count
};

// The meshes, materials and textures of the vending-machine scene, drawn in
// code; owned by the template's root, so they go with the mini-game.
class AutomatShoppingLooks
    : public GameMechBehaviours::MiniGames::KindLooks<AutomatShoppingShape, AutomatShoppingLook> {
public:
    using Shape = AutomatShoppingShape;
    using Look = AutomatShoppingLook;

    const Engine::Material& NoteFace(int value) const;

protected:
    void Fill() override;

private:
    const Engine::Material* _faces[4] = {};
};

} // namespace AutomatShoppingMiniGame
