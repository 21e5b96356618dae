#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Utilities {
class AnimatorSeam;
}

namespace GameMechBehaviours::MiniGames::MoneySlap {

// The two duellists. Each slap result plays as a sequence of animator
// triggers ("SlapGreen", "DamageGreen", ...) and haptics; animationFinished
// is false while one plays.
class CharactersController : public Engine::Component {
public:
    // One duellist: its animator and the parts its clips move.
    struct Character {
        Utilities::AnimatorSeam* Animator = nullptr;
        Engine::GameObject* Body = nullptr; // leans back when hit
        Engine::GameObject* Arm = nullptr;  // swings the note
        float Facing = 1.0f;                // +1 faces +x, -1 faces -x
    };
    void SetLinks(Character player, Character enemy);

    Utilities::AnimatorSeam* playerAnimator() const { return _player.Animator; }
    Utilities::AnimatorSeam* enemyAnimator() const { return _enemy.Animator; }

    bool animationFinished = true;

    // Plays the sequence for the result key ("Green", "Yellow", anything
    // else is a miss); start it as a routine and wait for animationFinished.
    Engine::Routine SlapSequence(std::string key);

private:
    void Trigger(const Character& character, const char* trigger);

    Character _player;
    Character _enemy;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
