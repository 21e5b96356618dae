#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Utilities {

// Builds the shared routines (delayed actions, frame waits, value
// interpolation). It only builds them: the caller starts each on its own
// object, so a routine stops when the caller's object goes away. There is
// one per scene; a second removes itself.
class CoroutineManager : public Engine::Component {
public:
    using Condition = std::function<bool()>;

    ~CoroutineManager() override;

    // The scene's one manager, created on an object named "CoroutineManager"
    // when there is none. Owned by the scene.
    static CoroutineManager& Instance(Engine::Scene& scene);

    Engine::Routine RunDelayedCoroutine(float delayInSeconds, std::function<void()> action, Condition interruptCondition = {});
    Engine::Routine WaitForSecondsCoroutine(float duration, Condition interruptCondition = {});
    Engine::Routine RunDelayedInFramesCoroutine(std::function<void()> action, int delayInFrames);
    Engine::Routine WaitForFramesCoroutine(int delayInFrames);
    Engine::Routine LerpCoroutine(std::function<void(float)> lerpAction, std::function<void()> completedAction,
                                  Condition interruptCondition, float durationInSeconds, bool useFixedUpdate);

protected:
    void Awake() override;

private:
    static inline CoroutineManager* _instance = nullptr;
};

} // namespace Utilities
