/*
 * Holds two animators and a landing point for notes; MoneyBehaviour calls AddMoney at the release
 * and then sends the note to that point.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Utilities {
class AnimatorSeam;
}

namespace GameMechBehaviours::Environment {

// The money stack of the game field: where good notes belong.
class MoneyStackBehaviour : public Engine::Component {
public:
    void SetLinks(Utilities::AnimatorSeam* animator, Utilities::AnimatorSeam* feedBackAnimator,
                  Engine::GameObject* animationStartPoint);

    // Null until SetLinks supplies it; a note released towards the stack then goes back home
    // instead.
    Engine::GameObject* AnimationStartPoint() const { return _animationStartPoint; }

    void AddMoney(bool isCorrect);
    void LevelCompleted();
    void ResetStack();

private:
    Utilities::AnimatorSeam* _animator = nullptr;
    Utilities::AnimatorSeam* _feedBackAnimator = nullptr;
    Engine::GameObject* _animationStartPoint = nullptr;
};

} // namespace GameMechBehaviours::Environment
