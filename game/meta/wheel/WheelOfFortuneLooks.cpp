/*
 * Makes the meshes and materials the wheel room is drawn with. Fill creates each shape and look
 * once and files it under its enum value, so the parts of the room share them. The slice sector
 * and the dotted backdrop are drawn here; the other shapes come from the engine's primitives.
 */
#include "game/meta/wheel/WheelOfFortuneLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <numbers>

namespace GameMechBehaviours::MetaGames::Wheel {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;
using Engine::Vec3;

Engine::Mesh SectorMesh(float radius) {
    constexpr int Steps = 12;
    // Half a slice's angle, 30 degrees, so six slices close the circle.
    constexpr float Half = std::numbers::pi_v<float> / 6.0f;
    Engine::Mesh mesh;
    const Vec3 normal(0.0f, 0.0f, -1.0f);
    // The sector just fills the texture square: the tip lands at (0.5, 0), the middle of the arc
    // at (0.5, 1), and the two corners, at x of plus and minus half the radius, at u 1 and 0.
    auto uv = [radius](float x, float y) { return Vec2(0.5f + x / radius, y / radius); };
    const std::uint32_t tip = mesh.AddVertex(Vec3(0.0f), normal, uv(0.0f, 0.0f));
    std::uint32_t previous = 0;
    for (int i = 0; i <= Steps; ++i) {
        const float a = -Half + 2.0f * Half * static_cast<float>(i) / Steps;
        const float x = radius * std::sin(a);
        const float y = radius * std::cos(a);
        const std::uint32_t v = mesh.AddVertex(Vec3(x, y, 0.0f), normal, uv(x, y));
        // The first rim point has no neighbour yet, so 13 points give 12 triangles.
        if (i > 0) {
            mesh.AddTriangle(tip, previous, v);
        }
        previous = v;
    }
    return mesh;
}

std::unique_ptr<Engine::Texture> BackdropTexture() {
    return Engine::Art::BackdropTexture(64, 128, Color::FromHex(0x3b1f5c), Color::FromHex(0x8a4fc0), [](Engine::PixelCanvas& canvas) {
        for (int i = 0; i < 18; ++i) {
            // The multipliers are odd and the sizes powers of two, so no column repeats among the
            // 18 dots. They look scattered yet fall the same way each time: dot 2 lands at (10,
            // 106).
            const float x = static_cast<float>((i * 37) % 64);
            const float y = static_cast<float>((i * 53) % 128);
            canvas.FillCircle(Vec2(x, y), 0.8f + static_cast<float>(i % 3) * 0.4f, Color::FromHex(0xffe58a));
        }
    });
}

} // namespace

void WheelOfFortuneLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Sector, Keep(SectorMesh(SliceRadius)));
    // Unlike the sector, which is made at full size, the box and disc are one unit across, so a
    // part's scale is its size: a disc scaled by 7.3 is 7.3 wide.
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.15f})));
    Shapes.Set(Shape::Disc, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f, .Segments = 48})));
    Shapes.Set(Shape::Torus, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.04f, .Segments = 64})));
    Shapes.Set(Shape::Cone, Keep(Primitives::Cone({.Radius = 0.5f, .Height = 1.0f, .Segments = 3})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));

    // The look takes a pointer to the texture, so the texture is kept first; otherwise it would be
    // gone at the end of this statement.
    const Texture* backdrop = &Keep(BackdropTexture());
    Looks.Set(Look::Backdrop, Textured(backdrop, "Backdrop"));
    Looks.Set(Look::Green, Unlit(0x2fa35f, "SliceGreen"));
    Looks.Set(Look::PaleGreen, Unlit(0x8fd694, "SlicePaleGreen"));
    Looks.Set(Look::Cream, Unlit(0xfff4d6, "SliceCream"));
    Looks.Set(Look::Gold, Unlit(0xf7c531, "SliceGold"));
    Looks.Set(Look::DarkGold, Unlit(0xc98d1e, "SliceDarkGold"));
    Looks.Set(Look::Ruby, Unlit(0xc23a4a, "SliceRuby"));
    Looks.Set(Look::Rim, Lit(0xf4f1ea, "Rim", true));
    Looks.Set(Look::MegaRim, Lit(0xf7c531, "MegaRim", true));
    Looks.Set(Look::Hub, Lit(0xb7831a, "Hub", true));
    Looks.Set(Look::Pointer, Lit(0xe0433a, "Pointer", true));
    Looks.Set(Look::CounterGreen, Lit(0x2fa35f, "CounterGreen"));
    Looks.Set(Look::CounterWhite, Lit(0xf4f1ea, "CounterWhite"));
    Looks.Set(Look::ButtonGreen, Lit(0x2fa35f, "ButtonGreen", true));
    Looks.Set(Look::ButtonGold, Lit(0xf7c531, "ButtonGold", true));
    Looks.Set(Look::ButtonGrey, Lit(0x6b6f7a, "ButtonGrey"));
    Looks.Set(Look::Shine, Paint({.Name = "Shine",
                                  .Kind = Material::Shading::UnlitColor,
                                  .BlendMode = Material::Blend::Additive,
                                  .MainColor = Color::FromHex(0xfff2b3, 0.5f)}));
}

} // namespace GameMechBehaviours::MetaGames::Wheel
