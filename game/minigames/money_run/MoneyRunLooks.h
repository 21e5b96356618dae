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

namespace GameMechBehaviours::MiniGames::MoneyRun {

// The run's meshes, materials and textures, drawn in code and shared by
// every renderer of the run; owned by its root, so they go with it.
class MoneyRunLooks : public Engine::SceneKit {
public:
    enum class Paint {
        Ground,
        Track,
        TrackLine,
        Rail,
        Skin,
        Shirt,
        Trousers,
        Dark,
        Note,
        Bundle,
        Band,
        Shredder,
        Hazard,
        Blade,
        Finish,
        Banner,
    };

    MoneyRunLooks();
    ~MoneyRunLooks() override;

    void Prepare();

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& RoundedBox() const { return *_roundedBox; }
    const Engine::Mesh& Sphere() const { return *_sphere; }
    const Engine::Mesh& Capsule() const { return *_capsule; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }

    // Gives the object a renderer of the mesh and material.
    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _roundedBox = nullptr;
    const Engine::Mesh* _sphere = nullptr;
    const Engine::Mesh* _capsule = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    const Engine::Mesh* _quad = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
