#pragma once

#include "game/minigames/framework/KindLooks.h"

#include <memory>

namespace Engine {
class AnimatorController;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::CrossRoad {

enum class CrossRoadShape { Box, Rounded, Note, Cylinder, Sphere, Quad, Count };
enum class CrossRoadLook {
    Asphalt,
    Pavement,
    Curb,
    Grass,
    Stripe,
    Finish,
    NoteFace,
    Eye,
    Pupil,
    Tyre,
    Teeth,
    CarRed,
    CarBlue,
    CarOrange,
    CarPurple,
    Leather,
    DarkLeather,
    Gold,
    Button,
    ButtonRim,
    Shadow,
    Count
};

// The road's meshes, materials, textures and animator clips, made in code
// once per mini-game instance and owned by its root, so they go with it.
class CrossRoadLooks : public KindLooks<CrossRoadShape, CrossRoadLook> {
public:
    using Shape = CrossRoadShape;
    using Look = CrossRoadLook;

    // The body paint of car number i.
    const Engine::Material& CarPaint(int i) const;

    // Shared by every banknote, car and suitcase of the instance.
    std::shared_ptr<const Engine::AnimatorController> MoneyController() const { return _moneyController; }
    std::shared_ptr<const Engine::AnimatorController> CarController() const { return _carController; }
    std::shared_ptr<const Engine::AnimatorController> SuitcaseController() const { return _suitcaseController; }

protected:
    void Fill() override;

private:
    std::shared_ptr<const Engine::AnimatorController> _moneyController;
    std::shared_ptr<const Engine::AnimatorController> _carController;
    std::shared_ptr<const Engine::AnimatorController> _suitcaseController;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
