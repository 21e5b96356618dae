#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace GameMechBehaviours::MiniGames::MemoryMatch {

// A block's clips, for the engine animator on the block; they move its lid
// (the hinge "BlockModel/LidHinge") and its model, never the block itself,
// which the match flies to its pile:
//   "Show"        the lid opens, stays open for the preview, and closes;
//   "Picking"     the lid opens;
//   "PuttingBack" the lid closes;
//   "NotMatch"    the block shakes and its lid closes.
class MemoryMatchClips {
public:
    static constexpr float LidSeconds = 0.25f;
    static constexpr float ShowHold = 1.8f;
    static constexpr float OpenAngle = -115.0f;
    static constexpr float ShakeSeconds = 0.4f;
    static constexpr float ShakeDistance = 0.08f;

    MemoryMatchClips() = delete;
    static std::shared_ptr<const Engine::AnimatorController> Block();
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
