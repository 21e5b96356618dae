/*
 * Provides waits and interpolation as coroutines that advance one frame or fixed step at a time,
 * with the delayed forms awaiting a plain wait before they run their action. A static pointer
 * names the current manager: Instance finds or creates it, Awake claims the pointer and the
 * destructor releases it.
 */
#include "game/minigames/framework/CoroutineManager.h"

#include "engine/app/Context.h"

namespace Utilities {

// A duplicate or a manager of another scene can die while a different one is current; the check
// keeps its end from clearing that one's pointer.
CoroutineManager::~CoroutineManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

CoroutineManager& CoroutineManager::Instance(Engine::Scene& scene) {
    // The pointer is shared by all scenes, so a manager that lives in another scene doesn't count
    // as found.
    if (_instance == nullptr || &_instance->GetScene() != &scene) {
        _instance = &scene.CreateObject("CoroutineManager").AddComponent<CoroutineManager>();
    }
    return *_instance;
}

void CoroutineManager::Awake() {
    // Only a second manager in the same scene gives way; one from another scene is replaced as the
    // current one.
    if (_instance != nullptr && _instance != this && &_instance->GetScene() == &GetScene()) {
        GetScene().Destroy(*this);
        return;
    }
    _instance = this;
}

// Time is added after each frame wait, so 0.05 s at 0.02 s a frame takes three frames (0.02, 0.04,
// 0.06). A duration of zero or less ends without waiting.
Engine::Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Condition interruptCondition) {
    Engine::Time& time = Ctx().GetTime();
    float sum = 0.0f;
    while (sum < duration) {
        if (interruptCondition && interruptCondition()) {
            co_return;
        }
        co_await Engine::Wait::NextFrame{};
        sum += time.DeltaTime();
    }
}

Engine::Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, std::function<void()> action,
                                                      Condition interruptCondition) {
    // An interrupt only cuts the wait short: the action then runs early, it isn't dropped.
    co_await WaitForSecondsCoroutine(delayInSeconds, std::move(interruptCondition));
    if (action) {
        action();
    }
}

Engine::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) {
        co_await Engine::Wait::NextFrame{};
    }
}

Engine::Routine CoroutineManager::RunDelayedInFramesCoroutine(std::function<void()> action, int delayInFrames) {
    co_await WaitForFramesCoroutine(delayInFrames);
    if (action) {
        action();
    }
}

Engine::Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, std::function<void()> completedAction,
                                                Condition interruptCondition, float durationInSeconds,
                                                bool useFixedUpdate) {
    if (!lerpAction) {
        Ctx().GetLog().Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // Keeps the division below from a zero duration and completes at once, without a frame
    // passing.
    if (durationInSeconds <= 0.0f) {
        lerpAction(1.0f);
        if (completedAction) {
            completedAction();
        }
        co_return;
    }
    Engine::Time& time = Ctx().GetTime();
    float value = 0.0f;
    while (value < 1.0f) {
        // An interrupted run still reports completion, but lerpAction keeps the last value it was
        // given and doesn't jump to 1.
        if (interruptCondition && interruptCondition()) {
            if (completedAction) {
                completedAction();
            }
            co_return;
        }
        lerpAction(value);
        if (useFixedUpdate) {
            co_await Engine::Wait::FixedStep{};
        } else {
            co_await Engine::Wait::NextFrame{};
        }
        value += time.DeltaTime() / durationInSeconds;
    }
    // The loop ends without passing on the value that reached 1. With 0.5 s and 0.2 s frames,
    // lerpAction gets 0, 0.4, 0.8 and then exactly 1, not 1.2.
    lerpAction(1.0f);
    if (completedAction) {
        completedAction();
    }
}

} // namespace Utilities
