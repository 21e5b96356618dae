/*
 * Turns the stack's moments into animator triggers: a note coming in, the level's end and its
 * restart. An animator that is not linked is skipped, so the stack works without either.
 */
#include "game/minigames/framework/MoneyStackBehaviour.h"

#include "engine/animation/Animator.h"

namespace GameMechBehaviours::Environment {

void MoneyStackBehaviour::SetLinks(Engine::Animator* animator, Engine::Animator* feedBackAnimator,
                                   Engine::GameObject* animationStartPoint) {
    _animator = animator;
    _feedBackAnimator = feedBackAnimator;
    _animationStartPoint = animationStartPoint;
}

// The pile moves alike for right and wrong notes; isCorrect only picks the trigger of the feedback
// animator.
void MoneyStackBehaviour::AddMoney(bool isCorrect) {
    if (_animator != nullptr) {
        _animator->SetTrigger("AddMoney");
    }
    if (_feedBackAnimator != nullptr) {
        _feedBackAnimator->SetTrigger(isCorrect ? "Correct" : "Wrong");
    }
}

void MoneyStackBehaviour::LevelCompleted() {
    if (_animator != nullptr) {
        _animator->SetTrigger("LevelCompleted");
    }
}

void MoneyStackBehaviour::ResetStack() {
    if (_animator != nullptr) {
        _animator->SetTrigger("LevelStart");
    }
}

} // namespace GameMechBehaviours::Environment
