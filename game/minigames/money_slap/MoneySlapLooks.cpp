#include "game/minigames/money_slap/MoneySlapLooks.h"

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

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

std::unique_ptr<Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Material::LitColor(Color::FromHex(rgb), name, rim);
}

std::unique_ptr<Material> TexturedPaint(const Engine::Texture* texture, const char* name, bool transparent) {
    return Material::WithTexture(texture, name, Material::Shading::UnlitTexture,
                                 transparent ? Material::Blend::Transparent : Material::Blend::Opaque);
}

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
    Engine::PixelCanvas canvas(64, 128);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f, 128.0f), 0.0f, Color::FromHex(0x1d3b5c),
                                   Color::FromHex(0x6fb3d9));
    return canvas.ToTexture();
}

} // namespace

MoneySlapLooks::MoneySlapLooks() = default;
MoneySlapLooks::~MoneySlapLooks() = default;

void MoneySlapLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _quad = &Keep(Primitives::Quad());
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f}));
    _sphere = &Keep(Primitives::Sphere());
    _capsule = &Keep(Primitives::Capsule({.Radius = 0.5f, .Height = 2.0f}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _floor = &Keep(Primitives::Plane({.Size = Vec2(14.0f, 10.0f)}));

    const Font* numerals = nullptr;
    Art::BanknoteCache* banknotes = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    _textures.push_back(&Keep(BackdropTexture()));
    const Texture* backdrop = _textures.back();
    _textures.push_back(&Keep(HeartTexture()));
    const Texture* heart = _textures.back();
    _textures.push_back(&Keep(Art::BanknoteTextureFrom(banknotes, {.Value = 100, .ValueFont = numerals}, 256, 128)));
    const Texture* note = _textures.back();

    _materials.resize(static_cast<std::size_t>(Paint::White) + 1);
    auto set = [this](Paint paint, std::unique_ptr<Material> material) {
        _materials[static_cast<std::size_t>(paint)] = &Keep(std::move(material));
    };
    set(Paint::Floor, LitPaint(0x8a5a3a, "Floor"));
    set(Paint::Backdrop, TexturedPaint(backdrop, "Backdrop", false));
    set(Paint::Skin, LitPaint(0xffd3b0, "Skin"));
    set(Paint::PlayerShirt, LitPaint(0x2fa35f, "PlayerShirt", true));
    set(Paint::EnemyShirt, LitPaint(0x44556b, "EnemyShirt", true));
    set(Paint::Dark, LitPaint(0x20262b, "Dark"));
    set(Paint::Gold, LitPaint(0xf7c531, "Gold", true));
    set(Paint::Purple, LitPaint(0x6b3fa0, "Purple", true));
    set(Paint::Note, TexturedPaint(note, "Banknote", false));
    _materials[static_cast<std::size_t>(Paint::Note)]->DoubleSided = true;
    set(Paint::Heart, TexturedPaint(heart, "Heart", true));
    set(Paint::Needle, LitPaint(0x20302a, "Needle"));
    set(Paint::White, LitPaint(0xf4f1ea, "White"));
}

void MoneySlapLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &Look(paint));
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
