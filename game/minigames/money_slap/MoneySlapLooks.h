#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

enum class MoneySlapShape { Quad, Box, Sphere, Capsule, Cylinder, Floor, Count };
enum class MoneySlapLook {
    Floor,
    Backdrop,
    Skin,
    PlayerShirt,
    EnemyShirt,
    Dark,
    Gold,
    Purple,
    Note,
    Heart,
    Needle,
    White,
    Count,
};

// The duel's meshes, materials and textures, drawn in code and shared by
// every renderer of the duel; owned by its root, so they go with it.
class MoneySlapLooks : public KindLooks<MoneySlapShape, MoneySlapLook> {
public:
    using Shape = MoneySlapShape;
    using Look = MoneySlapLook;

protected:
    void Fill() override;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
