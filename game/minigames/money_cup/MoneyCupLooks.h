#pragma once

#include "game/minigames/framework/KindLooks.h"

#include <memory>

namespace Engine {
class AnimatorController;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneyCup {

struct MoneyCupLevel;

enum class MoneyCupShape { Box, Rounded, Note, Count };
enum class MoneyCupLook { Felt, Wood, Wall, Leather, DarkLeather, Inside, Gold, Cash, Shadow, Count };

// The table's meshes, materials, textures and animator clips, made in code
// once per mini-game instance and owned by its root, so they go with it.
// Every suitcase looks the same: that is the game.
class MoneyCupLooks : public KindLooks<MoneyCupShape, MoneyCupLook> {
public:
    using Shape = MoneyCupShape;
    using Look = MoneyCupLook;

    // How far apart the suitcases stand, and how far a swapping pair swings
    // towards and away from the camera.
    static constexpr float Spacing = 1.35f;
    static constexpr float SwingDepth = 0.65f;
    static constexpr float LidOpen = 105.0f;
    static constexpr float MoneyDropHeight = 1.7f;

    // The x of place i of a row of count suitcases.
    static float PlaceX(int place, int count);

    std::shared_ptr<const Engine::AnimatorController> SuitcaseController() const { return _suitcaseController; }
    // The level's own clip: the money dropping into its suitcase, the lid
    // closing and the swaps, on the stand-ins "Rig/Case<i>" and "Rig/Money".
    static std::shared_ptr<const Engine::AnimatorController> LevelController(const MoneyCupLevel& level,
                                                                             const char* animKey);

protected:
    void Fill() override;

private:
    std::shared_ptr<const Engine::AnimatorController> _suitcaseController;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
