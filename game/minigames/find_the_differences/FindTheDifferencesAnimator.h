#pragma once

#include "engine/core/Math.h"
#include "game/minigames/framework/AnimatorSeam.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// The animator of a difference mark, the money pile or the shredder.
// Besides recording the trigger (and tracing it) it plays the clip behind
// it with tweens:
//   "Place"    the mark swells twice, so the eye catches it;
//   "AddMoney" the pile bounces and grows by a note (its children named
//              "PileNote0", "PileNote1", ..., shown one per trigger);
//   "Shred"    the note held in the shredder's mouth (set with SetShredding)
//              sinks into the slot and strips of paper fall out below.
class FindTheDifferencesAnimator : public Utilities::AnimatorSeam {
public:
    static constexpr float PulseScale = 1.45f;
    static constexpr float PulseTime = 0.14f;
    static constexpr float ShredTime = 0.9f;

    void SetShredding(Engine::GameObject* mouth, std::vector<Engine::GameObject*> strips) {
        _mouth = mouth;
        _strips = std::move(strips);
    }
    void Play(std::string_view trigger);

private:
    void Pulse();
    void Shred();

    Engine::GameObject* _mouth = nullptr;
    std::vector<Engine::GameObject*> _strips;
    Engine::Vec3 _restScale{1.0f};
    bool _restKnown = false;
    int _pileNotes = 0;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
