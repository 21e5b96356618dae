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

namespace TimingThrowMoney {

// The meshes, materials and textures of the timing scenes (the throw's and
// the match's), drawn in code and shared by their renderers; owned by the
// mini-game's root, so they go with it.
class TimingThrowLooks : public Engine::SceneKit {
public:
    enum class Look {
        Floor,
        Wall,
        ShredderBody,
        ShredderSlot,
        Stripe,
        Tray,
        Roll,
        Band,
        BarFrame,
        BarBack,
        BarGreen,
        BarIndicator,
        MatchBox,
        MatchStick,
        MatchHead,
        MoneyStack,
        Flame,
        Count
    };
    enum class Shape { Box, Plane, Quad, Cylinder, Sphere, Cone, Count };

    TimingThrowLooks();
    ~TimingThrowLooks() override;

    // Builds everything once; cheap to call again.
    void Prepare();
    // A child of parent that only carries a renderer of the shape and look.
    Engine::GameObject& Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                             const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                             const Engine::Vec3& eulerAngles = Engine::Vec3(0.0f));

private:
    std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name);
    std::unique_ptr<Engine::Material> UnlitPaint(unsigned rgb, const char* name);

    bool _prepared = false;
    const Engine::Mesh* _shapes[static_cast<int>(Shape::Count)] = {};
    Engine::Material* _looks[static_cast<int>(Look::Count)] = {};
    std::vector<const Engine::Texture*> _textures;
};

} // namespace TimingThrowMoney
