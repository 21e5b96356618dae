/*
 * Builds the meshes, note texture and materials for the board and owns them. NoteMaterial and
 * Plain both go through Find, which makes a material on first request and returns the same one
 * afterwards, so blocks with the same look share it. The returned pointers are not owned by the
 * caller and last as long as this object.
 */
#include "game/minigames/memory_match/MemoryMatchLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

// The note's 1.1 by 0.55 face has the same 2:1 shape as its 256 by 128 texture; change both
// together or the picture is stretched.
MemoryMatchLooks::MemoryMatchLooks()
    : _noteFace(Engine::Art::BanknoteTexture({.Value = 100}, 256, 128)),
      _noteMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Box({.Size = Engine::Vec3(1.1f, 0.03f, 0.55f)}))),
      _boxMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Box())),
      _roundedBoxMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::RoundedBox({.Radius = 0.06f}))) {}

MemoryMatchLooks::~MemoryMatchLooks() = default;

Engine::Color MemoryMatchLooks::DenominationColor(int matchId) {
    switch (matchId) {
    case 50: return Engine::Color::FromHex(0x7de07a);
    case 100: return Engine::Color::FromHex(0x7ab4ff);
    case 200: return Engine::Color::FromHex(0xc58cff);
    case 500: return Engine::Color::FromHex(0xffb347);
    case 1000: return Engine::Color::FromHex(0xff6b6b);
    // An id outside the five denominations gets grey instead of failing.
    default: return Engine::Color::FromHex(0xbbbbbb);
    }
}

const Engine::Material* MemoryMatchLooks::Find(const Engine::Color& color, bool textured, bool lit) {
    for (const Entry& entry : _materials) {
        // All three values form the key, so one colour can have separate textured, plain and lit
        // materials.
        if (entry.Tint == color && entry.Textured == textured && entry.Lit == lit) {
            return entry.Material.get();
        }
    }
    auto material = std::make_unique<Engine::Material>();
    // Lit wins over textured when choosing the shading kind.
    material->Kind = lit ? Engine::Material::Shading::Lit
                         : (textured ? Engine::Material::Shading::UnlitTexture : Engine::Material::Shading::UnlitColor);
    material->MainColor = color;
    material->MainTexture = textured ? _noteFace.get() : nullptr;
    // The plain pointer is taken before ownership moves into the list. It stays valid when the
    // list grows, because only the owning pointers are moved and not the materials.
    const Engine::Material* result = material.get();
    _materials.push_back({.Tint = color, .Textured = textured, .Lit = lit, .Material = std::move(material)});
    return result;
}

const Engine::Material* MemoryMatchLooks::NoteMaterial(int matchId) {
    return Find(DenominationColor(matchId), true, false);
}

const Engine::Material* MemoryMatchLooks::Plain(const Engine::Color& color, bool lit) {
    return Find(color, false, lit);
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
