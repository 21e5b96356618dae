#pragma once

#include "game/minigames/framework/SceneClips.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
} // namespace Engine

namespace Utilities {

// The clips of the tables where notes are laid on piles (sorting, ironing),
// for the engine animator, played by trigger as SceneClips::Controller does;
// the level's end, once shown, stays.
//   "AddMoney"       the pile's notes (its child "Notes") squash and spring
//                    back as a note lands;
//   "LevelCompleted" the animated object swells twice, cheering.
class PileClips {
public:
    static constexpr float AddMoneySeconds = 0.3f;
    static constexpr float AddMoneySquash = 0.7f; // the notes' height at the squash
    static constexpr float CompletedSeconds = 0.8f;
    static constexpr float CompletedSwell = 1.1f;

    PileClips() = delete;
    using TriggeredClips = SceneClips::TriggeredClips;
    static std::shared_ptr<const Engine::AnimatorController> Controller(TriggeredClips clips);

    static std::shared_ptr<Engine::AnimationClip> AddMoney();
    static std::shared_ptr<Engine::AnimationClip> LevelCompleted();
    // An empty looping state for a trigger that only settles its object.
    static std::shared_ptr<Engine::AnimationClip> Still(const std::string& name);
};

} // namespace Utilities
