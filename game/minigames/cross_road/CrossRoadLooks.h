#pragma once

#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class AnimatorController;
class GameObject;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::CrossRoad {

// The road's meshes, materials, textures and animator clips, made in code
// once per mini-game instance and owned by its root, so they go with it.
class CrossRoadLooks : public Engine::SceneKit {
public:
    enum class Paint {
        Asphalt, Pavement, Curb, Grass, Stripe, Finish, NoteFace, Eye, Pupil, Tyre, Teeth,
        CarRed, CarBlue, CarOrange, CarPurple, Leather, DarkLeather, Gold, Button, ButtonRim, Shadow
    };

    CrossRoadLooks();
    ~CrossRoadLooks() override;

    void Prepare();

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Rounded() const { return *_rounded; }
    const Engine::Mesh& Note() const { return *_note; }
    const Engine::Mesh& Cylinder() const { return *_cylinder; }
    const Engine::Mesh& Sphere() const { return *_sphere; }
    const Engine::Mesh& Quad() const { return *_quad; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }
    // The body paint of car number i.
    const Engine::Material& CarPaint(int i) const;

    // Shared by every banknote, car and suitcase of the instance.
    std::shared_ptr<const Engine::AnimatorController> MoneyController() const { return _moneyController; }
    std::shared_ptr<const Engine::AnimatorController> CarController() const { return _carController; }
    std::shared_ptr<const Engine::AnimatorController> SuitcaseController() const { return _suitcaseController; }

    Engine::GameObject& Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const;

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _rounded = nullptr;
    const Engine::Mesh* _note = nullptr;
    const Engine::Mesh* _cylinder = nullptr;
    const Engine::Mesh* _sphere = nullptr;
    const Engine::Mesh* _quad = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
    std::shared_ptr<const Engine::AnimatorController> _moneyController;
    std::shared_ptr<const Engine::AnimatorController> _carController;
    std::shared_ptr<const Engine::AnimatorController> _suitcaseController;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
