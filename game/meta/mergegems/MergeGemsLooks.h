#pragma once

#include "game/meta/mergegems/MergeGemTypes.h"
#include "game/minigames/framework/KindLooks.h"

#include <array>

namespace GameMechBehaviours::MiniGames::MergeGems {

enum class MergeGemsShape { Slab, Plate, Quad, Ring, Disc, Count };
enum class MergeGemsLook { Table, Felt, Tile, TileEdge, SaleTile, Gold, RewardedBadge, CoinBadge, Shadow, Count };

// The board's meshes, materials and textures, drawn in code and shared by
// every tile and gem; owned by the mini-game's root, so they go with it.
// Each tier has its own colour and cut: the higher the tier, the more
// facets, the larger the stone, and from Tier7 on a gold setting.
class MergeGemsLooks : public KindLooks<MergeGemsShape, MergeGemsLook> {
public:
    using Shape = MergeGemsShape;
    using Look = MergeGemsLook;

    const Engine::Mesh& GemMesh(int tier) const { return *_gemMeshes[static_cast<std::size_t>(tier)]; }
    const Engine::Material& GemMaterial(int tier) const { return *_gemMaterials[static_cast<std::size_t>(tier)]; }
    // How big a gem of the tier stands, in world units.
    static float GemSize(int tier);

protected:
    void Fill() override;

private:
    std::array<const Engine::Mesh*, TierCount> _gemMeshes{};
    std::array<const Engine::Material*, TierCount> _gemMaterials{};
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
