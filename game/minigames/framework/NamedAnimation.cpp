#include "game/minigames/framework/NamedAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Utilities {
namespace {

constexpr const char* DirectionParameter = "Direction";

// Waits until the animator shows the state, then the given share of the
// state's length in game time. A gone animator or a left state ends the
// wait without the action: nobody is watching that animation any more.
Engine::Routine WaitForState(Engine::Scene* scene, std::uint64_t animatorId, std::string stateName, float fraction,
                             std::function<void()> action) {
    const Engine::Handle<Engine::Component> handle(scene, animatorId);
    const Engine::Handle<Engine::Component>* link = &handle;
    const std::string* state = &stateName;
    co_await Engine::Wait::Until{[link, state] {
        auto* animator = dynamic_cast<Engine::Animator*>(link->Get());
        return animator == nullptr || animator->IsInState(*state);
    }};
    auto* animator = dynamic_cast<Engine::Animator*>(handle.Get());
    if (animator == nullptr) {
        co_return;
    }
    float length = std::abs(animator->CurrentStateLength());
    if (!std::isfinite(length)) {
        length = 0.0f;
    }
    co_await Engine::Wait::Seconds{static_cast<double>(length * std::clamp(fraction, 0.0f, 1.0f))};
    if (action) {
        action();
    }
}

bool Plays(const std::string& name, Engine::Animator* animator) {
    return !name.empty() && animator != nullptr && animator->HasState(name, 0);
}

void Start(Engine::Animator& animator, const std::string& name, float speed) {
    if (animator.HasParameter(DirectionParameter)) {
        animator.SetFloat(DirectionParameter, speed);
    }
    animator.Play(name, 0, 0.0f);
}

} // namespace

void NamedAnimation::PlayAnimationNamed(Engine::Component& caller, const std::string& animationName,
                                        Engine::Animator* animator, std::function<void()> onFinished, float speed) {
    if (!Plays(animationName, animator)) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    Start(*animator, animationName, speed);
    caller.StartRoutine(WaitForState(&caller.GetScene(), animator->Id(), animationName, 1.0f, std::move(onFinished)));
}

void NamedAnimation::PlayAnimationNamed(Engine::Component& caller, const std::string& animationName,
                                        Engine::Animator* animator, float percentage, std::function<void()> onFinished,
                                        std::function<void()> onPercentageReached, float speed) {
    if (!Plays(animationName, animator)) {
        if (onFinished) {
            onFinished();
        }
        if (onPercentageReached) {
            onPercentageReached();
        }
        return;
    }
    Start(*animator, animationName, speed);
    caller.StartRoutine(
        WaitForState(&caller.GetScene(), animator->Id(), animationName, percentage, std::move(onPercentageReached)));
    caller.StartRoutine(WaitForState(&caller.GetScene(), animator->Id(), animationName, 1.0f, std::move(onFinished)));
}

} // namespace Utilities
