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

namespace FillTheSack {

// The vault room's meshes, materials and textures, drawn in code and shared
// by every renderer of the mini-game; owned by its root, so they go with it.
class FillTheSackLooks : public Engine::SceneKit {
public:
    enum class Look { Backdrop, Floor, Pipe, PipeRim, Sack, SackRim, SackMouth, SackBadge, Fill, Stripe, Count };
    enum class Shape { Box, Quad, Plane, Cylinder, Sphere, Torus, Count };

    FillTheSackLooks();
    ~FillTheSackLooks() override;

    // Builds everything once; cheap to call again.
    void Prepare();
    Engine::GameObject& Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                             const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                             const Engine::Vec3& eulerAngles = Engine::Vec3(0.0f));
    // The sprite of one poured note; owned here.
    const Engine::Texture* NoteSprite() const { return _noteSprite; }

private:
    bool _prepared = false;
    Table<Shape, Engine::Mesh> _shapes;
    Table<Look, Engine::Material> _looks;
    const Engine::Texture* _noteSprite = nullptr;
};

} // namespace FillTheSack
