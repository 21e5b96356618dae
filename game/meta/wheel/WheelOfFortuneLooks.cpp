#include "game/meta/wheel/WheelOfFortuneLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace GameMechBehaviours::MetaGames::Wheel {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;
using Engine::Vec3;

std::unique_ptr<Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Material::LitColor(Color::FromHex(rgb), name, rim);
}

std::unique_ptr<Material> Flat(unsigned rgb, const char* name) {
    auto material = std::make_unique<Material>();
    material->Name = name;
    material->Kind = Material::Shading::UnlitColor;
    material->MainColor = Color::FromHex(rgb);
    return material;
}

Engine::Mesh SectorMesh(float radius) {
    constexpr int Steps = 12;
    constexpr float Half = std::numbers::pi_v<float> / 6.0f;
    Engine::Mesh mesh;
    const Vec3 normal(0.0f, 0.0f, -1.0f);
    auto uv = [radius](float x, float y) { return Vec2(0.5f + x / radius, y / radius); };
    const std::uint32_t tip = mesh.AddVertex(Vec3(0.0f), normal, uv(0.0f, 0.0f));
    std::uint32_t previous = 0;
    for (int i = 0; i <= Steps; ++i) {
        const float a = -Half + 2.0f * Half * static_cast<float>(i) / Steps;
        const float x = radius * std::sin(a);
        const float y = radius * std::cos(a);
        const std::uint32_t v = mesh.AddVertex(Vec3(x, y, 0.0f), normal, uv(x, y));
        if (i > 0) {
            mesh.AddTriangle(tip, previous, v);
        }
        previous = v;
    }
    return mesh;
}

std::unique_ptr<Engine::Texture> BackdropTexture() {
    Engine::PixelCanvas canvas(64, 128);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f, 128.0f), 0.0f, Color::FromHex(0x3b1f5c),
                                   Color::FromHex(0x8a4fc0));
    for (int i = 0; i < 18; ++i) {
        const float x = static_cast<float>((i * 37) % 64);
        const float y = static_cast<float>((i * 53) % 128);
        canvas.FillCircle(Vec2(x, y), 0.8f + static_cast<float>(i % 3) * 0.4f, Color::FromHex(0xffe58a));
    }
    return canvas.ToTexture();
}

} // namespace

WheelOfFortuneLooks::WheelOfFortuneLooks() = default;
WheelOfFortuneLooks::~WheelOfFortuneLooks() = default;

void WheelOfFortuneLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _sector = &Keep(SectorMesh(SliceRadius));
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.15f}));
    _disc = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f, .Segments = 48}));
    _torus = &Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.04f, .Segments = 64}));
    _cone = &Keep(Primitives::Cone({.Radius = 0.5f, .Height = 1.0f, .Segments = 3}));
    _quad = &Keep(Primitives::Quad());

    _textures.push_back(&Keep(BackdropTexture()));
    _materials.resize(static_cast<std::size_t>(Paint::Shine) + 1);
    auto set = [this](Paint paint, std::unique_ptr<Material> material) {
        _materials[static_cast<std::size_t>(paint)] = &Keep(std::move(material));
    };
    auto backdrop = std::make_unique<Material>();
    backdrop->Name = "Backdrop";
    backdrop->Kind = Material::Shading::UnlitTexture;
    backdrop->MainTexture = _textures.back();
    set(Paint::Backdrop, std::move(backdrop));
    set(Paint::Green, Flat(0x2fa35f, "SliceGreen"));
    set(Paint::PaleGreen, Flat(0x8fd694, "SlicePaleGreen"));
    set(Paint::Cream, Flat(0xfff4d6, "SliceCream"));
    set(Paint::Gold, Flat(0xf7c531, "SliceGold"));
    set(Paint::DarkGold, Flat(0xc98d1e, "SliceDarkGold"));
    set(Paint::Ruby, Flat(0xc23a4a, "SliceRuby"));
    set(Paint::Rim, LitPaint(0xf4f1ea, "Rim", true));
    set(Paint::MegaRim, LitPaint(0xf7c531, "MegaRim", true));
    set(Paint::Hub, LitPaint(0xb7831a, "Hub", true));
    set(Paint::Pointer, LitPaint(0xe0433a, "Pointer", true));
    set(Paint::CounterGreen, LitPaint(0x2fa35f, "CounterGreen"));
    set(Paint::CounterWhite, LitPaint(0xf4f1ea, "CounterWhite"));
    set(Paint::ButtonGreen, LitPaint(0x2fa35f, "ButtonGreen", true));
    set(Paint::ButtonGold, LitPaint(0xf7c531, "ButtonGold", true));
    set(Paint::ButtonGrey, LitPaint(0x6b6f7a, "ButtonGrey"));
    auto shine = std::make_unique<Material>();
    shine->Name = "Shine";
    shine->Kind = Material::Shading::UnlitColor;
    shine->BlendMode = Material::Blend::Additive;
    shine->MainColor = Color::FromHex(0xfff2b3, 0.5f);
    set(Paint::Shine, std::move(shine));
}

void WheelOfFortuneLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &Look(paint));
}

} // namespace GameMechBehaviours::MetaGames::Wheel
