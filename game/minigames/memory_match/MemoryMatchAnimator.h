#pragma once

#include "game/minigames/framework/AnimatorSeam.h"

#include <string_view>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

// The animator of a block or a pile. Besides recording the trigger (and
// tracing it) it plays the clip behind it with tweens:
//   "Show"        the lid opens, stays open for the preview, and closes;
//   "Picking"     the lid opens;
//   "PuttingBack" the lid closes;
//   "NotMatch"    the block shakes and its lid closes;
//   "AddMoney"    the pile bounces and grows by a note.
// The lid is the hinge object set with SetLid; the pile's notes are its
// children named "PileNote0", "PileNote1", ..., shown one per "AddMoney".
class MemoryMatchAnimator : public Utilities::AnimatorSeam {
public:
    static constexpr float LidDuration = 0.25f;
    static constexpr float ShowHold = 1.8f;
    static constexpr float OpenAngle = -115.0f;

    void SetLid(Engine::GameObject* lid) { _lid = lid; }
    void Play(std::string_view trigger);

private:
    void MoveLid(float angle, float delay);

    Engine::GameObject* _lid = nullptr;
    int _pileNotes = 0;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
