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

namespace GameMechBehaviours::MiniGames::MoneyCup {

struct MoneyCupLevel;

// The table's meshes, materials, textures and animator clips, made in code
// once per mini-game instance and owned by its root, so they go with it.
// Every suitcase looks the same: that is the game.
class MoneyCupLooks : public Engine::SceneKit {
public:
    enum class Paint { Felt, Wood, Wall, Leather, DarkLeather, Inside, Gold, Cash, Shadow };

    // How far apart the suitcases stand, and how far a swapping pair swings
    // towards and away from the camera.
    static constexpr float Spacing = 1.35f;
    static constexpr float SwingDepth = 0.65f;
    static constexpr float LidOpen = 105.0f;
    static constexpr float MoneyDropHeight = 1.7f;

    MoneyCupLooks();
    ~MoneyCupLooks() override;

    void Prepare();

    const Engine::Mesh& Box() const { return *_box; }
    const Engine::Mesh& Rounded() const { return *_rounded; }
    const Engine::Mesh& Note() const { return *_note; }
    const Engine::Material& Look(Paint paint) const { return *_materials[static_cast<std::size_t>(paint)]; }
    Engine::GameObject& Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const;

    // The x of place i of a row of count suitcases.
    static float PlaceX(int place, int count);

    std::shared_ptr<const Engine::AnimatorController> SuitcaseController() const { return _suitcaseController; }
    // The level's own clip: the money dropping into its suitcase, the lid
    // closing and the swaps, on the stand-ins "Rig/Case<i>" and "Rig/Money".
    static std::shared_ptr<const Engine::AnimatorController> LevelController(const MoneyCupLevel& level,
                                                                             const char* animKey);

private:
    bool _prepared = false;
    const Engine::Mesh* _box = nullptr;
    const Engine::Mesh* _rounded = nullptr;
    const Engine::Mesh* _note = nullptr;
    std::vector<const Engine::Texture*> _textures;
    std::vector<Engine::Material*> _materials;
    std::shared_ptr<const Engine::AnimatorController> _suitcaseController;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
