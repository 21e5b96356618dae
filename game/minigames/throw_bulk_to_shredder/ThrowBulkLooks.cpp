/*
 * Fills the two tables that the scene's parts are built from, shapes and materials. Textures are
 * made first because the materials drawn from them take their addresses, and Keep holds on to what
 * it is given so those addresses stay good. A new shape or look needs its Set here before a part
 * can use it.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace ThrowBulk {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// A concrete back wall with its joints, light towards the ceiling.
std::unique_ptr<Engine::Texture> BackdropTexture() {
    return Engine::Art::BackdropTexture(64, 128, Color::FromHex(0x3a4652), Color::FromHex(0x7d8e9c), [](Engine::PixelCanvas& canvas) {
        for (int i = 0; i < 4; ++i) {
            // Joints start at y 20, 48, 76 and 104 and are 2 pixels thick, so the last ends at
            // 106, inside the 128-pixel height.
            const float y = 20.0f + 28.0f * static_cast<float>(i);
            canvas.FillRect(Vec2(0.0f, y), Vec2(64.0f, y + 2.0f), Color::FromHex(0x56636f));
        }
    });
}

} // namespace

void ThrowBulkLooks::Fill() {
    using namespace Engine;
    // The box and the plane are one unit in size, so the size given to a part is its size in the
    // scene. The box's corner radius stretches with it.
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.05f})));
    Shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(1.0f)})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere({.Segments = 12, .Rings = 8})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Torus, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.06f})));

    const Texture* backdrop = &Keep(BackdropTexture());
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .Counterfeit = true, .Seed = 9}, 256, 128));

    Looks.Set(Look::Floor, Lit(0x6f7a66, "Floor"));
    Looks.Set(Look::Backdrop, Textured(backdrop, "Backdrop"));
    Looks.Set(Look::Table, Lit(0x8a5a34, "Table"));
    Looks.Set(Look::Bundle, Textured(note, "Bundle", Material::Shading::Lit));
    Looks.Set(Look::Band, Lit(0xe0433a, "Band"));
    Looks.Set(Look::ShredderBody, Lit(0x3b4348, "ShredderBody", true));
    Looks.Set(Look::ShredderSlot, Unlit(0x0d0f10, "ShredderSlot"));
    Looks.Set(Look::Stripe, Lit(0xf7c531, "Stripe"));
    Looks.Set(Look::Dot, Unlit(0xffffff, "Dot"));
}

} // namespace ThrowBulk
