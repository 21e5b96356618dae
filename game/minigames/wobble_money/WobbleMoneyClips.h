#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace GameMechBehaviours::MiniGames::WobbleMoney {

// The clips of the maze, for the engine animator. Each moves the drawn part
// under the animator's object (named below), never the object itself, whose
// body and trigger stay put:
//   the character "Walking" (bool) its "Visual" waddles side to side while
//                 it is on and stands upright when it is off;
//                 "Cheering" its visual hops twice;
//   a money bundle "Earn"    its "Bundle" rises and shrinks away;
//   a key         "Collect"  its "Key" rises and spins once;
//   a sliding gate "Open"    the gate sinks into the floor (the gate is the
//                            animator's own object: its body goes with it).
class WobbleMoneyClips {
public:
    static constexpr float WaddleDegrees = 9.0f;
    static constexpr float WaddleSeconds = 0.45f; // one sway left and right
    static constexpr float HopHeight = 0.35f;
    static constexpr float CheerSeconds = 0.6f;
    static constexpr float EarnSeconds = 0.5f;
    static constexpr float EarnRise = 0.9f;
    static constexpr float CollectSeconds = 0.5f;
    static constexpr float CollectRise = 0.8f;
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float GateSink = 1.1f;

    WobbleMoneyClips() = delete;
    static std::shared_ptr<const Engine::AnimatorController> Character(const Engine::Vec3& visualAt);
    static std::shared_ptr<const Engine::AnimatorController> Money(const Engine::Vec3& bundleAt);
    static std::shared_ptr<const Engine::AnimatorController> Key(const Engine::Vec3& keyAt);
    static std::shared_ptr<const Engine::AnimatorController> Gate(const Engine::Vec3& gateAt);
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
