#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::Environment {

// The shredder of the game field: where bad notes belong. Notes fly in at
// the start point and out of sight at the end point.
class ShredderBehaviour : public Engine::Component {
public:
    void SetLinks(Engine::Animator* animator, Engine::Animator* feedBackAnimator,
                  Engine::GameObject* animationStartPoint, Engine::GameObject* animationEndPoint);

    Engine::GameObject* AnimationStartPoint() const { return _animationStartPoint; }
    Engine::GameObject* AnimationEndPoint() const { return _animationEndPoint; }

    void StartShredding(bool isCorrect);

private:
    Engine::Animator* _animator = nullptr;
    Engine::Animator* _feedBackAnimator = nullptr;
    Engine::GameObject* _animationStartPoint = nullptr;
    Engine::GameObject* _animationEndPoint = nullptr;
};

} // namespace GameMechBehaviours::Environment
