/*
 * Makes the meshes, textures and materials of the board once, so that tiles and gems can share
 * them. General shapes and looks are filed under their enum values, gem meshes and materials under
 * the tier's index. Fill has to run before GemMesh or GemMaterial is called, because both follow
 * pointers that are null until then.
 */
#include "game/meta/mergegems/MergeGemsLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// Ruby, amber, citrine, emerald, jade, aquamarine, sapphire, amethyst,
// rose, pearl, onyx, and the diamond at the top.
constexpr std::array<unsigned, TierCount> TierColours = {0xe0303c, 0xf28a1e, 0xf5d327, 0x2fbf5a, 0x19a58f, 0x38c9e8,
                                                         0x2f5fe0, 0x9a4ee6, 0xf06aa8, 0xf2eee3, 0x3a3346, 0xd8f4ff};
// Segments around each stone, by tier index; Fill adds the rings. Index 3 has 8 segments and 2
// rings, index 4 has 5 segments and 4 rings.
constexpr std::array<int, TierCount> TierFacets = {4, 5, 6, 8, 5, 6, 8, 10, 6, 8, 10, 12};

// A gold plate behind the price.
std::unique_ptr<Engine::Texture> CoinBadge() {
    // The dark shape covers the whole canvas and the gold one is inset by 6 pixels on each side.
    // Its corner radius is smaller by the same 6 (40 to 34), which keeps the dark rim even round
    // the corners.
    Engine::PixelCanvas canvas(256, 112);
    canvas.FillRoundedRect(Vec2(0.0f), Vec2(256.0f, 112.0f), 40.0f, Color::FromHex(0x6b4a05));
    canvas.FillRoundedRectGradient(Vec2(6.0f), Vec2(250.0f, 106.0f), 34.0f, Color::FromHex(0xffe27a),
                                   Color::FromHex(0xe0a21b));
    return canvas.ToTexture();
}

std::unique_ptr<Engine::Texture> FeltTexture() {
    Engine::PixelCanvas canvas(64, 64);
    // A corner radius of 0 lets the gradient reach the corners, so no part of the texture stays
    // unpainted.
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f), 0.0f, Color::FromHex(0x123a2a), Color::FromHex(0x1d5a41));
    return canvas.ToTexture();
}

} // namespace

// Tier index 0 gives 0.84 and index 11 gives 1.17. The gem template also derives the collider, the
// shadow and the stone's height from it, so they follow a change made here.
float MergeGemsLooks::GemSize(int tier) { return 0.84f + 0.03f * static_cast<float>(tier); }

void MergeGemsLooks::Fill() {
    using namespace Engine;
    // Tiles stand 1.3 apart, so slabs 1.18 wide leave a gap of 0.12; widening them closes it.
    Shapes.Set(Shape::Slab, Keep(Primitives::RoundedBox({.Size = Vec3(1.18f, 0.4f, 1.18f), .Radius = 0.12f})));
    Shapes.Set(Shape::Plate, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f, 0.2f, 1.0f), .Radius = 0.05f})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    Shapes.Set(Shape::Ring,
               Keep(Primitives::Torus({.Radius = 0.42f, .TubeRadius = 0.07f, .Segments = 24, .TubeSegments = 8})));
    Shapes.Set(Shape::Disc, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 0.04f, .Segments = 24})));
    // The arrays hold plain addresses of what Keep and Lit return, so they are good for as long as
    // those objects are.
    for (int tier = 0; tier < TierCount; ++tier) {
        const int facets = TierFacets[static_cast<std::size_t>(tier)];
        _gemMeshes[static_cast<std::size_t>(tier)] =
            &Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = facets, .Rings = tier < 4 ? 2 : 4}));
        _gemMaterials[static_cast<std::size_t>(tier)] =
            &Lit(Color::FromHex(TierColours[static_cast<std::size_t>(tier)]), "Gem", true);
    }
    // The textures come before the materials, which are given their addresses.
    const Texture* rewarded = &Keep(Engine::Art::IconTexture(Engine::Art::Icon::Video, 128, Engine::Art::Palette{}));
    const Texture* coin = &Keep(CoinBadge());
    const Texture* felt = &Keep(FeltTexture());

    Looks.Set(Look::Table, Lit(0x0d2c20, "Table"));
    Looks.Set(Look::Felt, Textured(felt, "Felt"));
    Looks.Set(Look::Tile, Lit(0xe9dcc0, "Tile"));
    Looks.Set(Look::TileEdge, Lit(0x9c7a45, "TileEdge"));
    Looks.Set(Look::SaleTile, Lit(0x6f7d73, "SaleTile"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "Gold", true));
    Looks.Set(Look::RewardedBadge, Decal(rewarded, "RewardedBadge"));
    Looks.Set(Look::CoinBadge, Decal(coin, "CoinBadge"));
    Looks.Set(Look::Shadow, SeeThrough(Color{0.0f, 0.0f, 0.0f, 0.28f}, "Shadow"));
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
