#pragma once

#include "game/minigames/framework/AnimatorSeam.h"

#include <string_view>

namespace Utilities {
class AnimEventTriggerDetector;
}

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The animator of a note, the shredder or the money stack. Besides recording
// the trigger (and tracing it) it plays the short clip behind it with tweens
// on its own object:
//   "PufMoney"       the note shrinks away;
//   "OddWarning"     the note swells twice, showing itself;
//   "StartShred"     the shredder shakes while it eats the note;
//   "PlayMoneyStack" the stack bounces, then sends its end event to the
//                    detector (the layer is done).
class FindTheOddAnimator : public Utilities::AnimatorSeam {
public:
    static constexpr float PufDuration = 0.25f;
    static constexpr float WarningDuration = 0.2f;
    static constexpr float ShredDuration = 1.2f;
    static constexpr float StackDuration = 0.6f;

    // Not owned; the detector that the stack clip's end event goes to.
    void SetEndEventDetector(Utilities::AnimEventTriggerDetector* detector) { _detector = detector; }

    void Play(std::string_view trigger);

private:
    Utilities::AnimEventTriggerDetector* _detector = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
