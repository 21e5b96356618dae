#pragma once

#include "engine/core/Color.h"
#include "engine/render/SceneKit.h"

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
class WobbleMoneyLooks : public Engine::SceneKit {
public:
    WobbleMoneyLooks();

    // The colour that ties a door to the money or key that opens it.
    static Engine::Color DoorTint(char door);

    const Engine::Material* Note();
    const Engine::Material* Plain(const Engine::Color& color, bool lit = true);

    const Engine::Mesh& Box() const { return _box; }
    const Engine::Mesh& RoundedBox() const { return _roundedBox; }
    const Engine::Mesh& Capsule() const { return _capsule; }
    const Engine::Mesh& Sphere() const { return _sphere; }
    const Engine::Mesh& Cylinder() const { return _cylinder; }
    const Engine::Mesh& Ring() const { return _ring; }
    const Engine::Mesh& NoteBox() const { return _noteBox; }

private:
    const Engine::Mesh& _box;
    const Engine::Mesh& _roundedBox;
    const Engine::Mesh& _capsule;
    const Engine::Mesh& _sphere;
    const Engine::Mesh& _cylinder;
    const Engine::Mesh& _ring;
    const Engine::Mesh& _noteBox;
    const Engine::Material* _note = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
