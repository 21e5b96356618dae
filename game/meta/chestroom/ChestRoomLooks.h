#pragma once

#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

// The chest room's meshes, materials and pictures, drawn in code and kept
// for as long as the room lives.
class ChestRoomLooks : public Engine::SceneKit {
public:
    enum class Paint { Wood, DarkWood, Gold, Purple, Coins, Socket, Key, Backdrop, Coin, Count };

    ChestRoomLooks();
    ~ChestRoomLooks() override;

    void Prepare();
    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Mesh& Sphere() const { return *_sphere; }
    const Engine::Mesh& Disc() const { return *_disc; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }
    // The coin sprite of the chests' bursts.
    const Engine::Texture* CoinSprite() const { return _coin; }

private:
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _quad = nullptr;
    const Engine::Mesh* _sphere = nullptr;
    const Engine::Mesh* _disc = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
    const Engine::Texture* _coin = nullptr;
    bool _prepared = false;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
