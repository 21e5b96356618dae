#pragma once

#include <functional>
#include <string>

namespace Engine {
class Animator;
class Component;
} // namespace Engine

namespace Utilities {

// Plays a named animator state and runs actions when it has played, the
// way every item with a PlayAnimationNamed call does it. The waits are
// routines on the caller, so they stop with the caller's object; a state
// the animator does not have (or no animator) runs the actions at once,
// on-finished first.
class NamedAnimation {
public:
    NamedAnimation() = delete;

    static void PlayAnimationNamed(Engine::Component& caller, const std::string& animationName, Engine::Animator* animator,
                                   std::function<void()> onFinished, float speed = 1.0f);
    // onPercentageReached runs once the state has played that fraction
    // (0 to 1) of its length; onFinished at its end.
    static void PlayAnimationNamed(Engine::Component& caller, const std::string& animationName, Engine::Animator* animator,
                                   float percentage, std::function<void()> onFinished,
                                   std::function<void()> onPercentageReached, float speed = 1.0f);
};

} // namespace Utilities
