#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace GameMechBehaviours::MiniGames::FlickMatch {

enum class FlickMatchShape { Box, Plane, Cylinder, Sphere, Cone, Count };
enum class FlickMatchLook { Table, Wall, Striker, Band, MatchBox, MatchStick, MatchHead, MoneyStack, Flame, Count };

// The match table's meshes, materials and textures, drawn in code and shared
// by its renderers; owned by the mini-game's root, so they go with it. The
// timing bar paints its own.
class FlickMatchLooks : public KindLooks<FlickMatchShape, FlickMatchLook> {
public:
    using Shape = FlickMatchShape;
    using Look = FlickMatchLook;

protected:
    void Fill() override;
};

} // namespace GameMechBehaviours::MiniGames::FlickMatch
