/*
 * Keeps plain pointers to two animators and a landing point, which it does not own, and offers the
 * calls that play the stack's reactions.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::Environment {

// The money stack of the game field: where good notes belong.
class MoneyStackBehaviour : public Engine::Component {
public:
    void SetLinks(Engine::Animator* animator, Engine::Animator* feedBackAnimator,
                  Engine::GameObject* animationStartPoint);

    // Null until SetLinks supplies it; a note released over the stack then returns to its start.
    Engine::GameObject* AnimationStartPoint() const { return _animationStartPoint; }

    void AddMoney(bool isCorrect);
    void LevelCompleted();
    void ResetStack();

private:
    Engine::Animator* _animator = nullptr;
    Engine::Animator* _feedBackAnimator = nullptr;
    Engine::GameObject* _animationStartPoint = nullptr;
};

} // namespace GameMechBehaviours::Environment
