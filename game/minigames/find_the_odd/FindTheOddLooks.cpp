/*
 * Draws the banknote face and the meshes in code, then hands out tinted materials over that one
 * face.
 */
#include "game/minigames/find_the_odd/FindTheOddLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// NoteMaterial reads _noteFace, so this has to run before the first tint is asked for.
void FindTheOddLooks::Fill() {
    _noteFace = &Keep(Engine::Art::BanknoteTexture({.Value = 100}, 256, 128));
    Shapes.Set(Shape::Note, Keep(Engine::Primitives::Box({.Size = Engine::Vec3(1.5f, 0.04f, 0.75f)})));
    Shapes.Set(Shape::Box, Keep(Engine::Primitives::Box()));
    Shapes.Set(Shape::RoundedBox, Keep(Engine::Primitives::RoundedBox({.Radius = 0.08f})));
    Shapes.Set(Shape::Cylinder, Keep(Engine::Primitives::Cylinder()));
}

const Engine::Material* FindTheOddLooks::NoteMaterial(const Engine::Color& tint) {
    // Unlit, so scene lighting does not alter the small difference between two tints.
    return &Tinted(tint, _noteFace, Engine::Material::Shading::UnlitTexture);
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
