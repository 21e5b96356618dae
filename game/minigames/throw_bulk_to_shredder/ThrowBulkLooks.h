#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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
class ThrowBulkLooks : public Engine::Component {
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
    std::unique_ptr<Engine::Mesh> _shapes[static_cast<int>(Shape::Count)];
    std::unique_ptr<Engine::Material> _looks[static_cast<int>(Look::Count)];
    std::vector<std::unique_ptr<Engine::Texture>> _textures;
};

} // namespace ThrowBulk
