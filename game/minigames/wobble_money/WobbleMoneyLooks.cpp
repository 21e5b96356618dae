/*
 * Fills the shared set of meshes and the banknote material that the maze is built from, and picks
 * the colour that pairs a door with its pickup.
 */
#include "game/minigames/wobble_money/WobbleMoneyLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

#include <array>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

void WobbleMoneyLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Box, Keep(Primitives::Box()));
    Shapes.Set(Shape::RoundedBox, Keep(Primitives::RoundedBox({.Radius = 0.08f})));
    Shapes.Set(Shape::Capsule, Keep(Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder()));
    Shapes.Set(Shape::Ring, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.15f})));
    Shapes.Set(Shape::NoteBox, Keep(Primitives::Box({.Size = Vec3(0.6f, 0.05f, 0.3f)})));
    // The 128 by 64 picture has the same two to one shape as the note box, 0.6 by 0.3, so it is
    // not stretched.
    Looks.Set(Look::Note, Textured(&Keep(Art::BanknoteTexture({.Value = 100}, 128, 64)), {}));
}

// Letters six apart share a tint: 'A' is index 0, and 'G' is 6, which wraps to 0. Other characters
// get the first tint.
Engine::Color WobbleMoneyLooks::DoorTint(char door) {
    static constexpr std::array<std::uint32_t, 6> Tints{0xe0433a, 0x2f6fe0, 0x9a45d8, 0xf28c1c, 0x17a3a3, 0xd84ea0};
    const int index = door >= 'A' && door <= 'Z' ? door - 'A' : 0;
    return Engine::Color::FromHex(Tints[static_cast<std::size_t>(index) % Tints.size()]);
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
