/*
 * Fills the run's tables of shapes and looks with simple meshes, plain coloured materials and four
 * materials whose pictures are painted at fill time. Fill looks up the bold font before it makes
 * the note and the banner, and makes the textures before the materials, because each later step
 * takes the result of the earlier one. The local painters return a texture that Fill hands to
 * Keep, and the materials are then given its address. Without a render system the font stays null
 * and the banner is painted without its word.
 */
#include "game/minigames/money_run/MoneyRunLooks.h"

#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// Black and white squares, two rows, for the finish strip.
std::unique_ptr<Engine::Texture> CheckerTexture() {
    constexpr int Columns = 8;
    constexpr int Rows = 2;
    constexpr float Cell = 16.0f;
    Engine::PixelCanvas canvas(Columns * 16, Rows * 16, Color::FromHex(0xf4f1ea));
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Only squares with an even sum are painted: row 0, column 0 turns dark, while row 0,
            // column 1 keeps the light background. The second row starts light, which staggers the
            // two rows.
            if ((row + column) % 2 == 0) {
                const Vec2 min(static_cast<float>(column) * Cell, static_cast<float>(row) * Cell);
                canvas.FillRect(min, min + Vec2(Cell), Color::FromHex(0x20262b));
            }
        }
    }
    return canvas.ToTexture();
}

// Yellow and black diagonal stripes, the warning band round a shredder.
std::unique_ptr<Engine::Texture> HazardTexture() {
    Engine::PixelCanvas canvas(128, 32, Color::FromHex(0xf7c531));
    // A stripe leans 32 pixels to the right on its way down, so the loop starts off the canvas: i
    // = -2 gives x = -32, and that stripe reaches the bottom edge from 0 to 8. Starting at 0 would
    // leave the lower left corner plain yellow.
    for (int i = -2; i < 10; ++i) {
        const float x = static_cast<float>(i) * 16.0f;
        const Vec2 stripe[] = {{x, 0.0f}, {x + 8.0f, 0.0f}, {x + 40.0f, 32.0f}, {x + 32.0f, 32.0f}};
        canvas.FillPolygon(stripe, Color::FromHex(0x20262b));
    }
    return canvas.ToTexture();
}

// The finish banner's word, gold on green.
std::unique_ptr<Engine::Texture> BannerTexture(const Engine::Font* font) {
    Engine::PixelCanvas canvas(256, 64);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(256.0f, 64.0f), 10.0f, Color::FromHex(0x2fa35f),
                                   Color::FromHex(0x17613a));
    canvas.StrokeRoundedRect(Vec2(2.0f), Vec2(254.0f, 62.0f), 10.0f, 4.0f, Color::FromHex(0xf7c531));
    if (font != nullptr) {
        canvas.DrawText(*font, "FINISH", Vec2(128.0f, 12.0f), 40.0f, Color::FromHex(0xffe58a), 0.5f);
    }
    return canvas.ToTexture();
}

} // namespace

void MoneyRunLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Box, Keep(Primitives::Box()));
    Shapes.Set(Shape::RoundedBox, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    Shapes.Set(Shape::Capsule, Keep(Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f})));
    // A radius of 0.5 makes the mesh 1 across and 1 high, so the size given to a part reads
    // directly as its measurements.
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));

    const Font* bold = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        bold = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = bold}, 256, 128));
    const Texture* checker = &Keep(CheckerTexture());
    const Texture* hazard = &Keep(HazardTexture());
    const Texture* banner = &Keep(BannerTexture(bold));

    Looks.Set(Look::Ground, Lit(0x6cc46a, "Ground"));
    Looks.Set(Look::Track, Lit(0x8fa3b5, "Track"));
    Looks.Set(Look::TrackLine, Lit(0xf4f1ea, "TrackLine"));
    Looks.Set(Look::Rail, Lit(0xf7c531, "Rail", true));
    Looks.Set(Look::Skin, Lit(0xffd3b0, "Skin"));
    Looks.Set(Look::Shirt, Lit(0x2f7fd6, "Shirt", true));
    Looks.Set(Look::Trousers, Lit(0x2b3550, "Trousers"));
    Looks.Set(Look::Dark, Lit(0x20262b, "Dark"));
    Material& banknote = Textured(note, "Banknote", Material::Shading::Lit);
    // The note lies flat on a bundle as a single quad, so it has to be drawn from both sides.
    banknote.DoubleSided = true;
    Looks.Set(Look::Note, banknote);
    Looks.Set(Look::Bundle, Lit(0x2fa35f, "Bundle", true));
    Looks.Set(Look::Band, Lit(0xf7c531, "Band"));
    Looks.Set(Look::Shredder, Lit(0x3a4048, "Shredder", true));
    Looks.Set(Look::Hazard, Textured(hazard, "Hazard", Material::Shading::Lit));
    Looks.Set(Look::Blade, Lit(0xd9e2ea, "Blade", true));
    Looks.Set(Look::Finish, Textured(checker, "Finish", Material::Shading::Lit));
    Material& word = Textured(banner, "Banner");
    word.DoubleSided = true;
    Looks.Set(Look::Banner, word);
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
