#pragma once

#include "game/minigames/framework/SceneClips.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
class GameObject;
} // namespace Engine

namespace Utilities {

// The clips of the tables where notes are laid on piles (sorting, ironing),
// for the engine animator, played by trigger as SceneClips::Controller does;
// the level's end, once shown, stays.
//   "AddMoney"       the pile's notes (its child "Notes") squash and spring
//                    back as a note lands;
//   "LevelCompleted" the animated object swells twice, cheering.
// A pile that grows note by note (a tray of hidden children "PileNote0",
// "PileNote1", ...) bounces on its own "AddMoney" (GrowClip) while
// ShowNextNote puts the next note on it.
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
    static constexpr float GrowSeconds = 0.24f;
    static constexpr float GrowSwell = 1.15f;
    static std::shared_ptr<Engine::AnimationClip> GrowClip();
    // Shows the pile's first hidden "PileNote…" child; false when every note
    // shows already.
    static bool ShowNextNote(Engine::GameObject& pile);
    // An empty looping state for a trigger that only settles its object.
    static std::shared_ptr<Engine::AnimationClip> Still(const std::string& name);
};

} // namespace Utilities
