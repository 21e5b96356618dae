/*
 * Owns the meshes, textures and materials that the mini-game's renderers point at. Meshes are
 * built once in the constructor, while materials are made on first request and found again by
 * their key afterwards. Entries are never removed, and each is held by a unique_ptr, so a returned
 * pointer stays valid when the vectors grow.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// The note mesh already has its full size, so a note on the table is drawn at scale 1; the other
// shapes are sized by the caller's scale.
FindTheDifferencesLooks::FindTheDifferencesLooks()
    : _noteMesh(std::make_unique<Engine::Mesh>(
          Engine::Primitives::Box({.Size = Engine::Vec3(NoteWidth, 0.04f, NoteDepth)}))),
      _boxMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Box())),
      _roundedBoxMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::RoundedBox({.Radius = 0.08f}))),
      _cylinderMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Cylinder())),
      _sphereMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Sphere())),
      _ringMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.17f}))),
      _thinRingMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.07f}))) {}

// Defined here because the header only forward-declares the types its unique_ptrs must destroy.
FindTheDifferencesLooks::~FindTheDifferencesLooks() = default;

// The switch has no default; a value outside the enum ends in the grey below it.
Engine::Color FindTheDifferencesLooks::MarkTint(MarkColor color) {
    switch (color) {
    case MarkColor::Red: return Engine::Color::FromHex(0xe0433a);
    case MarkColor::Blue: return Engine::Color::FromHex(0x2f6fe0);
    case MarkColor::Gold: return Engine::Color::FromHex(0xf2b51c);
    case MarkColor::Purple: return Engine::Color::FromHex(0x9a45d8);
    case MarkColor::Green: return Engine::Color::FromHex(0x1f9a4a);
    case MarkColor::Black: return Engine::Color::FromHex(0x1d2226);
    }
    return Engine::Color::FromHex(0x888888);
}

// Keeps one face per denomination. The material holds a plain pointer to its texture, so both are
// stored in the same Face and live equally long.
const Engine::Material* FindTheDifferencesLooks::NoteMaterial(int value) {
    for (const Face& face : _faces) {
        if (face.Value == value) {
            return face.Material.get();
        }
    }
    Face face;
    face.Value = value;
    face.Texture = Engine::Art::BanknoteTexture({.Value = value}, 256, 128);
    face.Material = std::make_unique<Engine::Material>();
    face.Material->Kind = Engine::Material::Shading::UnlitTexture;
    face.Material->MainTexture = face.Texture.get();
    const Engine::Material* result = face.Material.get();
    _faces.push_back(std::move(face));
    return result;
}

// The key is the exact colour plus the lit flag, so equal requests share one material.
const Engine::Material* FindTheDifferencesLooks::Plain(const Engine::Color& color, bool lit) {
    for (const Entry& entry : _materials) {
        if (entry.Tint == color && entry.Lit == lit) {
            return entry.Material.get();
        }
    }
    auto material = std::make_unique<Engine::Material>();
    material->Kind = lit ? Engine::Material::Shading::Lit : Engine::Material::Shading::UnlitColor;
    material->MainColor = color;
    // Taken before the move, which leaves the local pointer null.
    const Engine::Material* result = material.get();
    _materials.push_back({.Tint = color, .Lit = lit, .Material = std::move(material)});
    return result;
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
