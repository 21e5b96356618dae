#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The clips of the table, for the engine animator, one state per trigger:
//   a note:      "PufMoney"       it shrinks away;
//                "OddWarning"     it swells twice, showing itself;
//   the shredder "StartShred"     it rattles while it eats the note;
//   the stack    "PlayMoneyStack" it bounces as the notes land, and its last
//                                 moment sends an event without a key (the
//                                 layer is done).
class FindTheOddClips {
public:
    static constexpr float PufSeconds = 0.25f;
    static constexpr float WarningSeconds = 0.8f;
    static constexpr float WarningSwell = 1.25f;
    static constexpr float ShredSeconds = 1.2f;
    static constexpr float ShredRattle = 0.06f; // sideways, each way
    static constexpr float StackSeconds = 0.6f;
    static constexpr float StackStretch = 1.5f; // the stack's height at the top of its bounce

    FindTheOddClips() = delete;
    // A note at its rest size 1.
    static std::shared_ptr<const Engine::AnimatorController> Note();
    static std::shared_ptr<const Engine::AnimatorController> Shredder(const Engine::Vec3& at);
    static std::shared_ptr<const Engine::AnimatorController> Stack();
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
