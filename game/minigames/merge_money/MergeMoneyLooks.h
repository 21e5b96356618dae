#pragma once

#include "engine/render/SceneKit.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Renderer;
class Texture;
} // namespace Engine

namespace MergeMoneyMiniGame {

// The merge table's meshes, materials and the note texture, drawn in code
// and owned by the mini-game's root, so they go with it. Each value has its
// own band colour, so a player finds the pairs before reading the numbers.
class MergeMoneyLooks : public Engine::SceneKit {
public:
    enum class Paint { Table, TableRim, Leather, DarkLeather, Lining, Brass, Shadow };

    MergeMoneyLooks();
    ~MergeMoneyLooks() override;

    void Prepare();

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& RoundedBox() const { return *_roundedBox; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }
    const Engine::Material& Note() const { return *_note; }
    // The band of 2, 4, ... 256, in that order.
    const std::array<const Engine::Material*, 8>& Bands() const { return _bandLinks; }

    Engine::Renderer& Dress(Engine::GameObject& object, const Engine::Mesh& mesh,
                            const Engine::Material& material) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _roundedBox = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    std::vector<Engine::Material*> _materials;
    const Engine::Texture* _noteTexture = nullptr;
    Engine::Material* _note = nullptr;
    std::array<Engine::Material*, 8> _bands{};
    std::array<const Engine::Material*, 8> _bandLinks{};
};

} // namespace MergeMoneyMiniGame
