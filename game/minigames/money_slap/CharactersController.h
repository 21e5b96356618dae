#pragma once

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

#include <memory>

namespace Engine {
class Animator;
class AnimatorController;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneySlap {

// The two duellists. Each slap result plays as a sequence of animator
// triggers ("SlapGreen", "DamageGreen", ...) and haptics; animationFinished
// is false while one plays.
class CharactersController : public Engine::Component {
public:
    // The duellist's clips: a "Slap…" swings the arm holding the note (its
    // child "Body/Arm") forward and back, a "Damage…" leans the body (its
    // child "Body") back from the blow; green is the hardest, a red damage
    // only a dodge.
    static constexpr float SlapSeconds = 0.3f;
    static constexpr float DamageSeconds = 0.36f;
    static constexpr float HardSwingDegrees = 110.0f; // "SlapGreen"
    static constexpr float SwingDegrees = 80.0f;      // "SlapYellow", "SlapRed"
    static constexpr float HardLeanDegrees = 28.0f;   // "DamageGreen"
    static constexpr float LeanDegrees = 14.0f;       // "DamageYellow"
    static constexpr float DodgeDegrees = 8.0f;       // "DamageRed"
    // The clips of a duellist facing +x (facing 1) or -x (facing -1) whose
    // arm rests at the given angles.
    static std::shared_ptr<const Engine::AnimatorController> Clips(float facing, const Engine::Vec3& armAngles);

    // One duellist: its animator, on the object whose "Body" and "Body/Arm"
    // its clips move.
    struct Character {
        Engine::Animator* Animator = nullptr;
    };
    void SetLinks(Character player, Character enemy);

    Engine::Animator* playerAnimator() const { return _player.Animator; }
    Engine::Animator* enemyAnimator() const { return _enemy.Animator; }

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
