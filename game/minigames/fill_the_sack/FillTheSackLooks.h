#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace FillTheSack {

enum class FillTheSackShape { Box, Quad, Plane, Cylinder, Sphere, Torus, Count };
enum class FillTheSackLook { Backdrop, Floor, Pipe, PipeRim, Sack, SackRim, SackMouth, SackBadge, Fill, Stripe, Count };

// The vault room's meshes, materials and textures, drawn in code and shared
// by every renderer of the mini-game; owned by its root, so they go with it.
class FillTheSackLooks : public GameMechBehaviours::MiniGames::KindLooks<FillTheSackShape, FillTheSackLook> {
public:
    using Shape = FillTheSackShape;
    using Look = FillTheSackLook;

    // The sprite of one poured note; owned here, made by Prepare.
    const Engine::Texture* NoteSprite() const { return _noteSprite; }

protected:
    void Fill() override;

private:
    const Engine::Texture* _noteSprite = nullptr;
};

} // namespace FillTheSack
