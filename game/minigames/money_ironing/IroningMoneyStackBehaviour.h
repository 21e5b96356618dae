#pragma once

#include "engine/scene/Component.h"


namespace Engine {
class Animator;
}
namespace IroningMoneyMiniGame {

// The pile the ironed notes go onto.
class IroningMoneyStackBehaviour : public Engine::Component {
public:
    void SetLinks(Engine::Animator* animator, Engine::GameObject* animationStartPoint) {
        _animator = animator;
        _animationStartPoint = animationStartPoint;
    }
    // Where a note lands; its rotation is the note's final rotation.
    Engine::GameObject* AnimationStartPoint() const { return _animationStartPoint; }
    int AddedCount() const { return _addedCount; }

    void AddMoney();
    void LevelCompleted();

private:
    Engine::Animator* _animator = nullptr;
    Engine::GameObject* _animationStartPoint = nullptr;
    int _addedCount = 0;
};

} // namespace IroningMoneyMiniGame
