#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace AutomatShoppingMiniGame {

// The scene animator's states, one per trigger the mini-game fires, played
// on the vending machine (the child "Automat" of the animator's object,
// standing at `machineAt`); a level's end, once shown, stays:
//   "MoneyRaised"    the machine leans towards the note held up to it;
//   "MoneyReleased"  it stands straight again;
//   "LevelCompleted" it hops twice with joy;
//   "LevelFailed"    it shakes its head.
class AutomatMachineClips {
public:
    static constexpr float LeanDegrees = 4.0f;
    static constexpr float HopHeight = 0.45f;
    static constexpr float HopSeconds = 0.9f;
    static constexpr float ShakeDegrees = 6.0f;
    static constexpr float ShakeSeconds = 0.8f;

    AutomatMachineClips() = delete;
    static std::shared_ptr<const Engine::AnimatorController> Controller(const Engine::Vec3& machineAt);
};

} // namespace AutomatShoppingMiniGame
