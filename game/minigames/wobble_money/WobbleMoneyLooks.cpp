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
    : _box(Keep(Engine::Primitives::Box())), _roundedBox(Keep(Engine::Primitives::RoundedBox({.Radius = 0.08f}))),
      _capsule(Keep(Engine::Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f}))),
      _sphere(Keep(Engine::Primitives::Sphere())), _cylinder(Keep(Engine::Primitives::Cylinder())),
      _ring(Keep(Engine::Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.15f}))),
      _noteBox(Keep(Engine::Primitives::Box({.Size = Engine::Vec3(0.6f, 0.05f, 0.3f)}))) {}

Engine::Color WobbleMoneyLooks::DoorTint(char door) {
    static constexpr std::array<std::uint32_t, 6> Tints{0xe0433a, 0x2f6fe0, 0x9a45d8, 0xf28c1c, 0x17a3a3, 0xd84ea0};
    const int index = door >= 'A' && door <= 'Z' ? door - 'A' : 0;
    return Engine::Color::FromHex(Tints[static_cast<std::size_t>(index) % Tints.size()]);
}

const Engine::Material* WobbleMoneyLooks::Note() {
    if (_note == nullptr) {
        _note = &Textured(&Keep(Engine::Art::BanknoteTexture({.Value = 100}, 128, 64)), {});
    }
    return _note;
}

const Engine::Material* WobbleMoneyLooks::Plain(const Engine::Color& color, bool lit) {
    return &Tinted(color, nullptr, lit ? Engine::Material::Shading::Lit : Engine::Material::Shading::UnlitColor);
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
