#pragma once

#include "engine/core/Math.h"
#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace ThrowBulk {

// The back room's meshes, materials and textures, drawn in code and shared
// by every renderer of the mini-game; owned by its root, so they go with it.
class ThrowBulkLooks : public Engine::SceneKit {
public:
    enum class Look {
        Floor,
        Backdrop,
        Table,
        Bundle,
        Band,
        ShredderBody,
        ShredderSlot,
        Stripe,
        Dot,
        Count
    };
    enum class Shape { Box, Plane, Quad, Sphere, Cylinder, Torus, Count };

    ThrowBulkLooks();
    ~ThrowBulkLooks() override;

    void Prepare();
    Engine::GameObject& Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                             const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                             const Engine::Vec3& eulerAngles = Engine::Vec3(0.0f));

private:
    bool _prepared = false;
    Table<Shape, Engine::Mesh> _shapes;
    Table<Look, Engine::Material> _looks;
};

} // namespace ThrowBulk
