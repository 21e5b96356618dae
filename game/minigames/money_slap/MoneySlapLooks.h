#pragma once

#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneySlap {

// The duel's meshes, materials and textures, drawn in code and shared by
// every renderer of the duel; owned by its root, so they go with it.
class MoneySlapLooks : public Engine::SceneKit {
public:
    enum class Paint { Floor, Backdrop, Skin, PlayerShirt, EnemyShirt, Dark, Gold, Purple, Note, Heart, Needle, White };

    MoneySlapLooks();
    ~MoneySlapLooks() override;

    void Prepare();

    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Sphere() const { return *_sphere; }
    const Engine::Mesh& Capsule() const { return *_capsule; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Mesh& Floor() const { return *_floor; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<int>(paint)]; }

    // Gives the object a renderer of the mesh and material.
    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _quad = nullptr;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _sphere = nullptr;
    const Engine::Mesh* _capsule = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    const Engine::Mesh* _floor = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
