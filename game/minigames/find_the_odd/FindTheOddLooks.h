#pragma once

#include "engine/core/Color.h"
#include "game/minigames/framework/KindLooks.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheOdd {

enum class FindTheOddShape { Note, Box, RoundedBox, Cylinder, Count };

// The mini-game's art, drawn in code and owned here so that every renderer
// of the instance can point at it for as long as the instance lives.
class FindTheOddLooks : public KindLooks<FindTheOddShape> {
public:
    using Shape = FindTheOddShape;

    // The banknote face tinted by the colour; the same colour always gives
    // the same material. Owned by this component.
    const Engine::Material* NoteMaterial(const Engine::Color& tint);

protected:
    void Fill() override;

private:
    const Engine::Texture* _noteFace = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
