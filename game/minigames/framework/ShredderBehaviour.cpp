/*
 * Holds links to two animators and two points, and fires the animators' triggers when shredding
 * starts. SetLinks should come before StartShredding, which skips an animator that is null. The
 * pointers are only stored here, never deleted.
 */
#include "game/minigames/framework/ShredderBehaviour.h"

#include "engine/animation/Animator.h"

namespace GameMechBehaviours::Environment {

void ShredderBehaviour::SetLinks(Engine::Animator* animator, Engine::Animator* feedBackAnimator,
                                 Engine::GameObject* animationStartPoint, Engine::GameObject* animationEndPoint) {
    _animator = animator;
    _feedBackAnimator = feedBackAnimator;
    _animationStartPoint = animationStartPoint;
    _animationEndPoint = animationEndPoint;
}

void ShredderBehaviour::StartShredding(bool isCorrect) {
    if (_animator != nullptr) {
        _animator->SetTrigger("MoneyShredStart");
    }
    if (_feedBackAnimator != nullptr) {
        _feedBackAnimator->SetTrigger(isCorrect ? "Correct" : "Wrong");
    }
}

} // namespace GameMechBehaviours::Environment
