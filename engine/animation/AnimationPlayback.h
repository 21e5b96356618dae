#pragma once

#include <functional>
#include <string_view>

namespace Engine {

class Animator;
class Component;

// The named-animation helper many components share. When the name is not
// empty and the animator has a state of that name: sets the animator's
// "Direction" float (if it has one) to the speed, plays the state from its
// start, and, as routines on host, waits until the state is current, then
// waits its length (for onFinished) or its length times percentage (for
// onPercentageReached) in game time and runs the action. Otherwise the
// actions run at once, onFinished first. The routines die with host.
void PlayAnimationNamed(Component& host, std::string_view name, Animator* animator,
                        std::function<void()> onFinished, float speed = 1.0f);
void PlayAnimationNamed(Component& host, std::string_view name, Animator* animator, float percentage,
                        std::function<void()> onFinished, std::function<void()> onPercentageReached,
                        float speed = 1.0f);

} // namespace Engine
