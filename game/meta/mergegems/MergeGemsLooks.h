#pragma once

#include "engine/render/SceneKit.h"
#include "game/meta/mergegems/MergeGemTypes.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MergeGems {

// The board's meshes, materials and textures, drawn in code and shared by
// every tile and gem; owned by the mini-game's root, so they go with it.
// Each tier has its own colour and cut: the higher the tier, the more
// facets, the larger the stone, and from Tier7 on a gold setting.
class MergeGemsLooks : public Engine::SceneKit {
public:
    enum class Paint { Table, Felt, Tile, TileEdge, SaleTile, Gold, RewardedBadge, CoinBadge, Shadow };

    MergeGemsLooks();
    ~MergeGemsLooks() override;

    void Prepare();

    const Engine::Mesh& Slab() const { return *_slab; }
    const Engine::Mesh& Plate() const { return *_plate; }
    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Mesh& Ring() const { return *_ring; }
    const Engine::Mesh& Disc() const { return *_disc; }
    const Engine::Mesh& GemMesh(int tier) const { return *_gemMeshes[static_cast<std::size_t>(tier)]; }
    const Engine::Material& GemMaterial(int tier) const { return *_gemMaterials[static_cast<std::size_t>(tier)]; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }
    // How big a gem of the tier stands, in world units.
    static float GemSize(int tier);

    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _slab = nullptr;
    const Engine::Mesh* _plate = nullptr;
    const Engine::Mesh* _quad = nullptr;
    const Engine::Mesh* _ring = nullptr;
    const Engine::Mesh* _disc = nullptr;
    std::array<const Engine::Mesh*, TierCount> _gemMeshes{};
    std::array<Engine::Material*, TierCount> _gemMaterials{};
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
