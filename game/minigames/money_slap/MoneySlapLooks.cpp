/*
 * Draws the duel's art in code and fills two tables, one from shape to mesh and one from look to
 * material, so the rest of the duel can ask for parts by enum value. Fill makes the meshes first,
 * then the textures, then the materials. The last two cannot be swapped, because a textured
 * material is given a pointer to a texture that Keep must already hold.
 */
#include "game/minigames/money_slap/MoneySlapLooks.h"

#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// The heart is drawn twice from two circles and a triangle: dark first, then red on top with
// circles 7 pixels smaller in radius (34 against 27), which leaves a dark rim. With the red tip at
// y 17 and the lobes at y 86, it points toward low y.
std::unique_ptr<Engine::Texture> HeartTexture() {
    Engine::PixelCanvas canvas(128, 128);
    const Color outline = Color::FromHex(0x5a0f12);
    const Color red = Color::FromHex(0xe83a4a);
    const Vec2 outlinePoints[] = {{10.0f, 82.0f}, {64.0f, 8.0f}, {118.0f, 82.0f}};
    canvas.FillCircle(Vec2(40.0f, 86.0f), 34.0f, outline);
    canvas.FillCircle(Vec2(88.0f, 86.0f), 34.0f, outline);
    canvas.FillPolygon(outlinePoints, outline);
    const Vec2 points[] = {{17.0f, 80.0f}, {64.0f, 17.0f}, {111.0f, 80.0f}};
    canvas.FillCircle(Vec2(40.0f, 86.0f), 27.0f, red);
    canvas.FillCircle(Vec2(88.0f, 86.0f), 27.0f, red);
    canvas.FillPolygon(points, red);
    canvas.FillCircle(Vec2(36.0f, 96.0f), 8.0f, Color::FromHex(0xffb0b8));
    return canvas.ToTexture();
}

std::unique_ptr<Engine::Texture> BackdropTexture() {
    return Engine::Art::BackdropTexture(64, 128, Color::FromHex(0x1d3b5c), Color::FromHex(0x6fb3d9));
}

} // namespace

void MoneySlapLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    Shapes.Set(Shape::Capsule, Keep(Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Floor, Keep(Primitives::Plane({.Size = Vec2(14.0f, 10.0f)})));

    // Both stay null when there is no render system, and the banknote is still requested with
    // those nulls.
    const Font* numerals = nullptr;
    Art::BanknoteCache* banknotes = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    const Texture* backdrop = &Keep(BackdropTexture());
    const Texture* heart = &Keep(HeartTexture());
    const Texture* note = &Keep(Art::BanknoteTextureFrom(banknotes, {.Value = 100, .ValueFont = numerals}, 256, 128));

    Looks.Set(Look::Floor, Lit(0x8a5a3a, "Floor"));
    Looks.Set(Look::Backdrop, Textured(backdrop, "Backdrop"));
    Looks.Set(Look::Skin, Lit(0xffd3b0, "Skin"));
    Looks.Set(Look::PlayerShirt, Lit(0x2fa35f, "PlayerShirt", true));
    Looks.Set(Look::EnemyShirt, Lit(0x44556b, "EnemyShirt", true));
    Looks.Set(Look::Dark, Lit(0x20262b, "Dark"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "Gold", true));
    Looks.Set(Look::Purple, Lit(0x6b3fa0, "Purple", true));
    Material& banknote = Textured(note, "Banknote");
    // With both sides drawn, the note also shows when its quad faces away from the camera.
    banknote.DoubleSided = true;
    Looks.Set(Look::Note, banknote);
    // The heart fills only part of its square quad, so it is blended to let the rest show through.
    Looks.Set(Look::Heart, Textured(heart, "Heart", Material::Shading::UnlitTexture, Material::Blend::Transparent));
    Looks.Set(Look::Needle, Lit(0x20302a, "Needle"));
    Looks.Set(Look::White, Lit(0xf4f1ea, "White"));
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
