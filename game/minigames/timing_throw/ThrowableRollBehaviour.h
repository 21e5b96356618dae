#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace TimingThrowMoney {

// One roll of counterfeit money: it rises to the throwing point, then flies
// into the shredder or falls short. Its clips call back through animation
// events keyed "ReadyToThrow" (the rise reached the throwing point) and
// "SuccessAnimCompleted" (the roll entered the shredder).
class ThrowableRollBehaviour : public Engine::Component {
public:
    static constexpr float ResultDelay = 1.75f;
    static constexpr int HitScore = 25;
    static constexpr int MissScore = -15;

    static inline Engine::Event<> RollArrivedThrowPosition;
    static inline Engine::Event<> RollArrivedShredPosition;
    // The roll's score change once its animation has played out.
    static inline Engine::Event<int> StartGameConditionSetup;
    static void ClearEvents();

    // mesh: the object whose renderers show the roll.
    void SetLinks(Engine::Animator* anim, Engine::GameObject* mesh);

    void SetInitialPosition(int rollIndex);
    void ReadyToThrow();
    void PlaySuccessAnim();
    void PlayRandomFailAnim(int failAnimIndex);
    void SuccessAnimCompleted();

protected:
    void Awake() override;

private:
    void OnAnimationEvent(const std::string& key);

    Engine::Animator* _anim = nullptr;
    Engine::GameObject* _mesh = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace TimingThrowMoney
