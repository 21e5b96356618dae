#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// The maze's meshes and materials, drawn in code and owned by the
// template's root, so every renderer of the instance can point at them.
class WobbleMoneyLooks : public Engine::Component {
public:
    WobbleMoneyLooks();
    ~WobbleMoneyLooks() override;

    // The colour that ties a door to the money or key that opens it.
    static Engine::Color DoorTint(char door);

    const Engine::Material* Note();
    const Engine::Material* Plain(const Engine::Color& color, bool lit = true);

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& RoundedBox() const { return *_roundedBox; }
    const Engine::Mesh& Capsule() const { return *_capsule; }
    const Engine::Mesh& Sphere() const { return *_sphere; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Mesh& Ring() const { return *_ring; }
    const Engine::Mesh& NoteBox() const { return *_noteBox; }

    // Gives the object a renderer of the mesh and material.
    static void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material* material);

private:
    struct Entry {
        Engine::Color Tint;
        bool Lit = true;
        std::unique_ptr<Engine::Material> Material;
    };

    std::unique_ptr<Engine::Mesh> _box, _roundedBox, _capsule, _sphere, _cylinder, _ring, _noteBox;
    std::unique_ptr<Engine::Texture> _noteFace;
    std::unique_ptr<Engine::Material> _note;
    std::vector<Entry> _materials;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
