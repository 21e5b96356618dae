/*
 * Starts a named animator state and runs up to two actions from routines on the host, each waiting
 * for the state to become current and then for its share of the state's length. The animator is
 * held through a handle and looked up again after a wait, since it may be destroyed meanwhile; its
 * action is then dropped if that is noticed before the timed wait.
 */
#include "engine/animation/AnimationPlayback.h"

#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

#include <string>

namespace Engine {

namespace {

constexpr std::string_view DirectionParameter = "Direction";

Routine RunAfterState(Handle<Animator> animator, std::string state, float fraction, std::function<void()> action) {
    // Built as a named local: GCC 12 double-frees a capturing temporary
    // inside a co_await expression.
    Wait::Until untilCurrent{[animator, &state]() {
        const Animator* a = animator.Get();
        // A missing animator also ends the wait, or the routine would poll until its host goes.
        return a == nullptr || a->IsInState(state);
    }};
    co_await std::move(untilCurrent);
    const Animator* a = animator.Get();
    if (a == nullptr) {
        co_return;
    }
    // The length is read only now, when the state is current. A 2 second state with fraction 0.25
    // waits 0.5 seconds.
    co_await Wait::Seconds{static_cast<double>(a->CurrentStateLength() * fraction)};
    if (action) {
        action();
    }
}

} // namespace

void PlayAnimationNamed(Component& host, std::string_view name, Animator* animator, std::function<void()> onFinished,
                        float speed) {
    PlayAnimationNamed(host, name, animator, 1.0f, std::move(onFinished), {}, speed);
}

void PlayAnimationNamed(Component& host, std::string_view name, Animator* animator, float percentage,
                        std::function<void()> onFinished, std::function<void()> onPercentageReached, float speed) {
    // Nothing can be played, but the actions still run so that callers waiting for them can go on.
    if (name.empty() || animator == nullptr || !animator->HasState(name, 0)) {
        if (onFinished) {
            onFinished();
        }
        if (onPercentageReached) {
            onPercentageReached();
        }
        return;
    }
    if (animator->HasParameter(DirectionParameter)) {
        animator->SetFloat(DirectionParameter, speed);
    }
    animator->Play(name, 0, 0.0f);
    const Handle<Animator> handle(&animator->GetScene(), animator->Id());
    // The routines outlive this call, so they need their own copy of the viewed name.
    const std::string state(name);
    if (onFinished) {
        host.StartRoutine(RunAfterState(handle, state, 1.0f, std::move(onFinished)));
    }
    if (onPercentageReached) {
        host.StartRoutine(RunAfterState(handle, state, percentage, std::move(onPercentageReached)));
    }
}

} // namespace Engine
