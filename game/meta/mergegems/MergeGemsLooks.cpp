#include "game/meta/mergegems/MergeGemsLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// Ruby, amber, citrine, emerald, jade, aquamarine, sapphire, amethyst,
// rose, pearl, onyx, and the diamond at the top.
constexpr std::array<unsigned, TierCount> TierColours = {0xe0303c, 0xf28a1e, 0xf5d327, 0x2fbf5a, 0x19a58f, 0x38c9e8,
                                                         0x2f5fe0, 0x9a4ee6, 0xf06aa8, 0xf2eee3, 0x3a3346, 0xd8f4ff};
constexpr std::array<int, TierCount> TierFacets = {4, 5, 6, 8, 5, 6, 8, 10, 6, 8, 10, 12};

std::unique_ptr<Material> LitPaint(Color color, const char* name, bool rim = false) {
    return Material::LitColor(color, name, rim);
}

std::unique_ptr<Material> TexturedPaint(const Engine::Texture* texture, const char* name) {
    auto material = Material::WithTexture(texture, name, Material::Shading::UnlitTexture, Material::Blend::Transparent);
    material->DoubleSided = true;
    return material;
}

// A gold plate behind the price.
std::unique_ptr<Engine::Texture> CoinBadge() {
    Engine::PixelCanvas canvas(256, 112);
    canvas.FillRoundedRect(Vec2(0.0f), Vec2(256.0f, 112.0f), 40.0f, Color::FromHex(0x6b4a05));
    canvas.FillRoundedRectGradient(Vec2(6.0f), Vec2(250.0f, 106.0f), 34.0f, Color::FromHex(0xffe27a),
                                   Color::FromHex(0xe0a21b));
    return canvas.ToTexture();
}

std::unique_ptr<Engine::Texture> FeltTexture() {
    Engine::PixelCanvas canvas(64, 64);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f), 0.0f, Color::FromHex(0x123a2a), Color::FromHex(0x1d5a41));
    return canvas.ToTexture();
}

} // namespace

MergeGemsLooks::MergeGemsLooks() = default;
MergeGemsLooks::~MergeGemsLooks() = default;

float MergeGemsLooks::GemSize(int tier) { return 0.84f + 0.03f * static_cast<float>(tier); }

void MergeGemsLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _slab = &Keep(Primitives::RoundedBox({.Size = Vec3(1.18f, 0.4f, 1.18f), .Radius = 0.12f}));
    _plate = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f, 0.2f, 1.0f), .Radius = 0.05f}));
    _quad = &Keep(Primitives::Quad());
    _ring = &Keep(Primitives::Torus({.Radius = 0.42f, .TubeRadius = 0.07f, .Segments = 24, .TubeSegments = 8}));
    _disc = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 0.04f, .Segments = 24}));
    for (int tier = 0; tier < TierCount; ++tier) {
        const int facets = TierFacets[static_cast<std::size_t>(tier)];
        _gemMeshes[static_cast<std::size_t>(tier)] =
            &Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = facets, .Rings = tier < 4 ? 2 : 4}));
        _gemMaterials[static_cast<std::size_t>(tier)] =
            &Keep(LitPaint(Color::FromHex(TierColours[static_cast<std::size_t>(tier)]), "Gem", true));
    }
    _textures.push_back(&Keep(Engine::Art::IconTexture(Engine::Art::Icon::Video, 128, Engine::Art::Palette{})));
    const Texture* rewarded = _textures.back();
    _textures.push_back(&Keep(CoinBadge()));
    const Texture* coin = _textures.back();
    _textures.push_back(&Keep(FeltTexture()));

    _materials.resize(static_cast<std::size_t>(Paint::Shadow) + 1);
    auto set = [this](Paint paint, std::unique_ptr<Material> material) {
        _materials[static_cast<std::size_t>(paint)] = &Keep(std::move(material));
    };
    set(Paint::Table, LitPaint(Color::FromHex(0x0d2c20), "Table"));
    auto felt = std::make_unique<Material>();
    felt->Name = "Felt";
    felt->Kind = Material::Shading::UnlitTexture;
    felt->MainTexture = _textures.back();
    set(Paint::Felt, std::move(felt));
    set(Paint::Tile, LitPaint(Color::FromHex(0xe9dcc0), "Tile"));
    set(Paint::TileEdge, LitPaint(Color::FromHex(0x9c7a45), "TileEdge"));
    set(Paint::SaleTile, LitPaint(Color::FromHex(0x6f7d73), "SaleTile"));
    set(Paint::Gold, LitPaint(Color::FromHex(0xf7c531), "Gold", true));
    set(Paint::RewardedBadge, TexturedPaint(rewarded, "RewardedBadge"));
    set(Paint::CoinBadge, TexturedPaint(coin, "CoinBadge"));
    auto shadow = std::make_unique<Material>();
    shadow->Name = "Shadow";
    shadow->Kind = Material::Shading::UnlitColor;
    shadow->BlendMode = Material::Blend::Transparent;
    shadow->MainColor = Color{0.0f, 0.0f, 0.0f, 0.28f};
    set(Paint::Shadow, std::move(shadow));
}

void MergeGemsLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &material);
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
