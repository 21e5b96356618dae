#include "game/minigames/find_the_odd/FindTheOddLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

FindTheOddLooks::FindTheOddLooks()
    : _noteFace(Keep(Engine::Art::BanknoteTexture({.Value = 100}, 256, 128))),
      _noteMesh(Keep(Engine::Primitives::Box({.Size = Engine::Vec3(1.5f, 0.04f, 0.75f)}))),
      _boxMesh(Keep(Engine::Primitives::Box())),
      _roundedBoxMesh(Keep(Engine::Primitives::RoundedBox({.Radius = 0.08f}))),
      _cylinderMesh(Keep(Engine::Primitives::Cylinder())) {}

const Engine::Material* FindTheOddLooks::NoteMaterial(const Engine::Color& tint) {
    return &Tinted(tint, &_noteFace, Engine::Material::Shading::UnlitTexture);
}

const Engine::Material* FindTheOddLooks::Plain(const Engine::Color& color, bool lit) {
    return &Tinted(color, nullptr, lit ? Engine::Material::Shading::Lit : Engine::Material::Shading::UnlitColor);
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
