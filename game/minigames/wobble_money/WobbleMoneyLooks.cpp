/*
 * Makes the shared meshes up front and the materials on first request, and keeps them all for
 * reuse. Callers get bare pointers and references, which Dress passes on to renderers, so this
 * component must outlive whatever uses them.
 */
#include "game/minigames/wobble_money/WobbleMoneyLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

WobbleMoneyLooks::WobbleMoneyLooks()
    : _box(std::make_unique<Engine::Mesh>(Engine::Primitives::Box())),
      _roundedBox(std::make_unique<Engine::Mesh>(Engine::Primitives::RoundedBox({.Radius = 0.08f}))),
      _capsule(std::make_unique<Engine::Mesh>(Engine::Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f}))),
      _sphere(std::make_unique<Engine::Mesh>(Engine::Primitives::Sphere())),
      _cylinder(std::make_unique<Engine::Mesh>(Engine::Primitives::Cylinder())),
      _ring(std::make_unique<Engine::Mesh>(Engine::Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.15f}))),
      _noteBox(std::make_unique<Engine::Mesh>(Engine::Primitives::Box({.Size = Engine::Vec3(0.6f, 0.05f, 0.3f)}))) {}

// Defined here because unique_ptr needs the complete Mesh, Material and Texture types to delete
// them, and the header only declares them.
WobbleMoneyLooks::~WobbleMoneyLooks() = default;

Engine::Color WobbleMoneyLooks::DoorTint(char door) {
    static constexpr std::array<std::uint32_t, 6> Tints{0xe0433a, 0x2f6fe0, 0x9a45d8, 0xf28c1c, 0x17a3a3, 0xd84ea0};
    // The six tints repeat: 'G' is 6, and 6 % 6 = 0 gives it the tint of 'A'. Anything but a
    // capital gets the first tint.
    const int index = door >= 'A' && door <= 'Z' ? door - 'A' : 0;
    return Engine::Color::FromHex(Tints[static_cast<std::size_t>(index) % Tints.size()]);
}

const Engine::Material* WobbleMoneyLooks::Note() {
    // Built on the first call. The texture stays in _noteFace because the material is given only a
    // raw pointer to it.
    if (_note == nullptr) {
        _noteFace = Engine::Art::BanknoteTexture({.Value = 100}, 128, 64);
        _note = std::make_unique<Engine::Material>();
        _note->Kind = Engine::Material::Shading::UnlitTexture;
        _note->MainTexture = _noteFace.get();
    }
    return _note.get();
}

const Engine::Material* WobbleMoneyLooks::Plain(const Engine::Color& color, bool lit) {
    for (const Entry& entry : _materials) {
        if (entry.Tint == color && entry.Lit == lit) {
            return entry.Material.get();
        }
    }
    auto material = std::make_unique<Engine::Material>();
    material->Kind = lit ? Engine::Material::Shading::Lit : Engine::Material::Shading::UnlitColor;
    material->MainColor = color;
    // Taken before the move empties material. It stays valid as _materials grows, since only the
    // owning pointer moves, not the material itself.
    const Engine::Material* result = material.get();
    _materials.push_back({.Tint = color, .Lit = lit, .Material = std::move(material)});
    return result;
}

void WobbleMoneyLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material* material) {
    object.AddComponent<Engine::MeshRenderer>(&mesh, material);
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
