/*
 * Stores the shredder's links and fires its triggers; a note flies to the start point, calls
 * StartShredding there and moves on to the end point.
 */
#include "game/minigames/framework/ShredderBehaviour.h"

#include "game/minigames/framework/AnimatorSeam.h"

namespace GameMechBehaviours::Environment {

void ShredderBehaviour::SetLinks(Utilities::AnimatorSeam* animator, Utilities::AnimatorSeam* feedBackAnimator,
                                 Engine::GameObject* animationStartPoint, Engine::GameObject* animationEndPoint) {
    _animator = animator;
    _feedBackAnimator = feedBackAnimator;
    _animationStartPoint = animationStartPoint;
    _animationEndPoint = animationEndPoint;
}

// isCorrect only picks the feedback trigger: a doodled or fake note gives "Correct", a genuine one
// "Wrong", and "MoneyShredStart" fires either way.
void ShredderBehaviour::StartShredding(bool isCorrect) {
    if (_animator != nullptr) {
        _animator->SetTrigger("MoneyShredStart");
    }
    if (_feedBackAnimator != nullptr) {
        _feedBackAnimator->SetTrigger(isCorrect ? "Correct" : "Wrong");
    }
}

} // namespace GameMechBehaviours::Environment
