#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MiniGames::MoneyCup {

// One of the suitcases the player picks from. A press on it is the pick;
// whether it counts is the controller's call.
class Suitcase : public Engine::Component {
public:
    static constexpr const char* SuccessTrigger = "Success";
    static constexpr const char* EmptyTrigger = "Empty";
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* ShakingTrigger = "Shaking";

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    Engine::Animator* GetAnimator() const { return _animator; }

    void SetAnimShaking();
    void SetAnimIdle();
    // "Success" or "Empty", as the pick turned out.
    void SetAnimPicked();

    // Holds the money.
    bool isSuccess = false;

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void Trigger(const char* name);

    Engine::Animator* _animator = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
