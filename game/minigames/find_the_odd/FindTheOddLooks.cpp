/*
 * Builds the shared note face and meshes once, then hands out materials from a cache keyed by
 * tint, texture and lighting. NoteMaterial and Plain both go through Find, which makes a material
 * on its first request and returns the same pointer afterwards. This object owns the materials, so
 * the pointers must not outlive it.
 */
#include "game/minigames/find_the_odd/FindTheOddLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

FindTheOddLooks::FindTheOddLooks()
    : _noteFace(Engine::Art::BanknoteTexture({.Value = 100}, 256, 128)),
      _noteMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Box({.Size = Engine::Vec3(1.5f, 0.04f, 0.75f)}))),
      _boxMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Box())),
      _roundedBoxMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::RoundedBox({.Radius = 0.08f}))),
      _cylinderMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Cylinder())) {}

// Defaulted here, where the engine types are complete, because unique_ptr needs the full type to
// delete it.
FindTheOddLooks::~FindTheOddLooks() = default;

// A linear search; the tint must match exactly, so each slightly different colour adds a material.
const Engine::Material* FindTheOddLooks::Find(const Engine::Color& color, bool textured, bool lit) {
    for (const Entry& entry : _materials) {
        if (entry.Tint == color && entry.Textured == textured && entry.Lit == lit) {
            return entry.Material.get();
        }
    }
    auto material = std::make_unique<Engine::Material>();
    // Lit wins over textured: a lit material gets the Lit shading either way, and textured then
    // only decides whether it carries the note face.
    material->Kind = lit ? Engine::Material::Shading::Lit
                         : (textured ? Engine::Material::Shading::UnlitTexture : Engine::Material::Shading::UnlitColor);
    material->MainColor = color;
    material->MainTexture = textured ? _noteFace.get() : nullptr;
    // Taken before the move empties material; the Material stays at its address when the list
    // grows.
    const Engine::Material* result = material.get();
    _materials.push_back({.Tint = color, .Textured = textured, .Lit = lit, .Material = std::move(material)});
    return result;
}

const Engine::Material* FindTheOddLooks::NoteMaterial(const Engine::Color& tint) { return Find(tint, true, false); }

const Engine::Material* FindTheOddLooks::Plain(const Engine::Color& color, bool lit) { return Find(color, false, lit); }

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
