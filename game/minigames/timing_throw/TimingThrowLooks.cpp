/*
 * Fills the throw room's tables of shapes and looks, which renderers then share by key. Meshes and
 * the note texture go through Keep before anything refers to them.
 */
#include "game/minigames/timing_throw/TimingThrowLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace TimingThrowMoney {

void TimingThrowLooks::Fill() {
    using namespace Engine;
    // The three shapes each measure one unit along their sides, or in diameter and height, so an
    // object's scale is also its size.
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f})));
    Shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(1.0f)})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));

    Looks.Set(Look::Floor, Lit(Color::FromHex(0x8a5a34), "Floor"));
    Looks.Set(Look::Wall, Lit(Color::FromHex(0x2f5d4a), "Wall"));
    Looks.Set(Look::ShredderBody, Lit(Color::FromHex(0x3b4348), "ShredderBody", true));
    Looks.Set(Look::ShredderSlot, Unlit(Color::FromHex(0x0d0f10), "ShredderSlot"));
    Looks.Set(Look::Stripe, Lit(Color::FromHex(0xf7c531), "Stripe"));
    Looks.Set(Look::Tray, Lit(Color::FromHex(0x5e3415), "Tray"));
    Looks.Set(Look::Band, Lit(Color::FromHex(0xf7c531), "Band"));
    // A counterfeit note's face, rolled around each roll.
    const Texture& note = Keep(Art::BanknoteTexture({.Value = 100, .Counterfeit = true, .Seed = 3}, 256, 128));
    // The material takes the texture by pointer, so the texture has to be kept first and live as
    // long as the material.
    Looks.Set(Look::Roll, Textured(&note, "Roll", Material::Shading::Lit));
}

} // namespace TimingThrowMoney
