/*
 * Draws the room's textures in code and fills two tables, meshes and materials, from which the
 * scene builder picks by enum. Textures are made before materials, because the textured materials
 * take pointers to them. Keep takes over each new object and hands back a reference, so those
 * pointers stay good while this component lives.
 */
#include "game/minigames/fill_the_sack/FillTheSackLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace FillTheSack {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// A vault wall: warm light from above fading to a deep green at the floor,
// with a row of safe doors' outlines so the stream reads against it.
std::unique_ptr<Engine::Texture> BackdropTexture() {
    return Engine::Art::BackdropTexture(128, 256, Color::FromHex(0x123d2b), Color::FromHex(0x3f8a63), [](Engine::PixelCanvas& canvas) {
        for (int i = 0; i < 3; ++i) {
            // The doors start at x 10, 50 and 90 and are 28 wide, so the last ends at 118, inside
            // the 128 pixel canvas.
            const float x = 10.0f + 40.0f * static_cast<float>(i);
            canvas.FillRoundedRect(Vec2(x, 150.0f), Vec2(x + 28.0f, 190.0f), 4.0f, Color::FromHex(0x2d6e4f));
            canvas.FillCircle(Vec2(x + 14.0f, 170.0f), 7.0f, Color::FromHex(0xc9a227));
            // Painted over the larger disc in the door's own colour, which leaves a ring 3 pixels
            // wide; swapped, the ring would be a full disc.
            canvas.FillCircle(Vec2(x + 14.0f, 170.0f), 4.0f, Color::FromHex(0x2d6e4f));
        }
    });
}

} // namespace

void FillTheSackLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    Shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(1.0f)})));
    // One unit across and one high, so a part's scale is its real size: a scale of 0.6 gives a
    // sack of radius 0.3.
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    Shapes.Set(Shape::Torus, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.08f})));

    const Texture* backdrop = &Keep(BackdropTexture());
    const Texture* badge = &Keep(Art::IconTexture(Art::Icon::Coin, 128));
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .Seed = 5}, 128, 64));
    // Kept in a field as well, since the particle renderer takes the texture itself and not a
    // material from the table.
    _noteSprite = &Keep(Art::IconTexture(Art::Icon::Banknote, 64));

    Looks.Set(Look::Backdrop, Textured(backdrop, "Backdrop"));
    Looks.Set(Look::Floor, Lit(0x6b4a2f, "Floor"));
    Looks.Set(Look::Pipe, Lit(0x9aa4ab, "Pipe", true));
    Looks.Set(Look::PipeRim, Lit(0xf7c531, "PipeRim", true));
    Looks.Set(Look::Sack, Lit(0xc29a62, "Sack", true));
    Looks.Set(Look::SackRim, Lit(0x7a5530, "SackRim"));
    Looks.Set(Look::SackMouth, Lit(0x2a1b0e, "SackMouth"));
    Looks.Set(Look::SackBadge, Textured(badge, "SackBadge", Material::Shading::UnlitTexture, Material::Blend::Transparent));
    Looks.Set(Look::Fill, Textured(note, "Fill", Material::Shading::Lit));
    Looks.Set(Look::Stripe, Lit(0x2fa35f, "Stripe"));
}

} // namespace FillTheSack
