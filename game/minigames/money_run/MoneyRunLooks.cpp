#include "game/minigames/money_run/MoneyRunLooks.h"

#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

std::unique_ptr<Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Material::LitColor(Color::FromHex(rgb), name, rim);
}

std::unique_ptr<Material> TexturedPaint(const Engine::Texture* texture, const char* name) {
    return Material::WithTexture(texture, name, Material::Shading::Lit);
}

// Black and white squares, two rows, for the finish strip.
std::unique_ptr<Engine::Texture> CheckerTexture() {
    constexpr int Columns = 8;
    constexpr int Rows = 2;
    constexpr float Cell = 16.0f;
    Engine::PixelCanvas canvas(Columns * 16, Rows * 16, Color::FromHex(0xf4f1ea));
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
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

MoneyRunLooks::MoneyRunLooks() = default;
MoneyRunLooks::~MoneyRunLooks() = default;

void MoneyRunLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::Box());
    _roundedBox = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f}));
    _sphere = &Keep(Primitives::Sphere());
    _capsule = &Keep(Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _quad = &Keep(Primitives::Quad());

    const Font* bold = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        bold = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    _textures.push_back(&Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = bold}, 256, 128)));
    const Texture* note = _textures.back();
    _textures.push_back(&Keep(CheckerTexture()));
    const Texture* checker = _textures.back();
    _textures.push_back(&Keep(HazardTexture()));
    const Texture* hazard = _textures.back();
    _textures.push_back(&Keep(BannerTexture(bold)));
    const Texture* banner = _textures.back();

    _materials.resize(static_cast<std::size_t>(Paint::Banner) + 1);
    auto set = [this](Paint paint, std::unique_ptr<Material> material) {
        _materials[static_cast<std::size_t>(paint)] = &Keep(std::move(material));
    };
    set(Paint::Ground, LitPaint(0x6cc46a, "Ground"));
    set(Paint::Track, LitPaint(0x8fa3b5, "Track"));
    set(Paint::TrackLine, LitPaint(0xf4f1ea, "TrackLine"));
    set(Paint::Rail, LitPaint(0xf7c531, "Rail", true));
    set(Paint::Skin, LitPaint(0xffd3b0, "Skin"));
    set(Paint::Shirt, LitPaint(0x2f7fd6, "Shirt", true));
    set(Paint::Trousers, LitPaint(0x2b3550, "Trousers"));
    set(Paint::Dark, LitPaint(0x20262b, "Dark"));
    set(Paint::Note, TexturedPaint(note, "Banknote"));
    _materials[static_cast<std::size_t>(Paint::Note)]->DoubleSided = true;
    set(Paint::Bundle, LitPaint(0x2fa35f, "Bundle", true));
    set(Paint::Band, LitPaint(0xf7c531, "Band"));
    set(Paint::Shredder, LitPaint(0x3a4048, "Shredder", true));
    set(Paint::Hazard, TexturedPaint(hazard, "Hazard"));
    set(Paint::Blade, LitPaint(0xd9e2ea, "Blade", true));
    set(Paint::Finish, TexturedPaint(checker, "Finish"));
    set(Paint::Banner, TexturedPaint(banner, "Banner"));
    _materials[static_cast<std::size_t>(Paint::Banner)]->Kind = Material::Shading::UnlitTexture;
    _materials[static_cast<std::size_t>(Paint::Banner)]->DoubleSided = true;
}

void MoneyRunLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &Look(paint));
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
