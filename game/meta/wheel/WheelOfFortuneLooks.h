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

namespace GameMechBehaviours::MetaGames::Wheel {

// The wheel room's meshes and materials, drawn in code and shared by every
// renderer of the room; owned by its root, so they go with it.
class WheelOfFortuneLooks : public Engine::SceneKit {
public:
    enum class Paint {
        Backdrop,
        Green,
        PaleGreen,
        Cream,
        Gold,
        DarkGold,
        Ruby,
        Rim,
        MegaRim,
        Hub,
        Pointer,
        CounterGreen,
        CounterWhite,
        ButtonGreen,
        ButtonGold,
        ButtonGrey,
        Shine,
    };

    // A wheel's slice: a flat sector with its tip at the origin, 60 degrees
    // wide round +y, facing -z.
    static constexpr float SliceRadius = 3.4f;

    WheelOfFortuneLooks();
    ~WheelOfFortuneLooks() override;

    void Prepare();

    const Engine::Mesh& Sector() const { return *_sector; }
    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Disc() const { return *_disc; }
    const Engine::Mesh& Torus() const { return *_torus; }
    const Engine::Mesh& Cone() const { return *_cone; }
    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }

    void Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _sector = nullptr;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _disc = nullptr;
    const Engine::Mesh* _torus = nullptr;
    const Engine::Mesh* _cone = nullptr;
    const Engine::Mesh* _quad = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
