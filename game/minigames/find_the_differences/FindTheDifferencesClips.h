#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// The clips of the table, for the engine animator, one state per trigger:
//   a difference mark "Place" it swells twice, so the eye catches it;
//   the shredder      "Shred" it shudders while the note held in its mouth
//                             (its child "ShredMouth") sinks into the slot
//                             and is gone, and strips of paper ("Strip0",
//                             "Strip1", ...) fall out below one by one.
// The money pile bounces on "AddMoney" with the shared pile clip.
class FindTheDifferencesClips {
public:
    static constexpr float PulseScale = 1.45f;
    static constexpr float PulseSeconds = 0.56f;
    static constexpr float ShredSeconds = 0.9f;
    static constexpr float MouthSink = 1.4f;
    static constexpr int Strips = 6;

    FindTheDifferencesClips() = delete;
    static std::shared_ptr<const Engine::AnimatorController> Mark();
    // For a shredder whose mouth rests at the given height.
    static std::shared_ptr<const Engine::AnimatorController> Shredder(float mouthHeight, float mouthDepth);
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
