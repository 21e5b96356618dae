#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Utilities {

// The game field's clips, for the engine animator; each trigger plays its
// state from any state, and each animator rests until its first.
//   Shredder: "MoneyShredStart" runs it for as long as a note takes to go
//   through: its rollers (children "Rollers/Roller...") spin, its body
//   ("Body") shudders and strips of paper ("Shreds") spill from its front
//   onto the table.
//   Money stack: "AddMoney" squashes its bundle ("Notes") as a note lands
//   and springs it back; "LevelCompleted" swells the stack twice;
//   "LevelStart" settles it at rest.
//   Feedback (a child of each): "Correct" lights its "CorrectLight" and
//   "Wrong" its "WrongLight" for a moment, with a pop.
//   Banknote: "Idle" drops its mesh ("MeshContainer") onto the deck from a
//   little above, as it is dealt.
class GameFieldClips {
public:
    static constexpr float ShredSeconds = 1.5f; // a note's flight through the shredder
    static constexpr float RollerTurns = 6.0f;  // turns of the rollers in that time
    static constexpr float FeedbackSeconds = 0.7f;
    static constexpr float DealSeconds = 0.3f;
    static constexpr float DealDrop = 0.25f; // how far above the deck a dealt note starts

    GameFieldClips() = delete;

    static std::shared_ptr<const Engine::AnimatorController> Shredder();
    static std::shared_ptr<const Engine::AnimatorController> MoneyStack();
    static std::shared_ptr<const Engine::AnimatorController> Feedback();
    static std::shared_ptr<const Engine::AnimatorController> Banknote();
};

} // namespace Utilities
