#include "game/minigames/framework/NamedAnimation.h"

#include "engine/animation/AnimationPlayback.h"

namespace Utilities {

// The engine holds the one implementation; this keeps the game's call sites
// in the shape the items are written in.
void NamedAnimation::PlayAnimationNamed(Engine::Component& caller, const std::string& animationName,
                                        Engine::Animator* animator, std::function<void()> onFinished, float speed) {
    Engine::PlayAnimationNamed(caller, animationName, animator, std::move(onFinished), speed);
}

void NamedAnimation::PlayAnimationNamed(Engine::Component& caller, const std::string& animationName,
                                        Engine::Animator* animator, float percentage, std::function<void()> onFinished,
                                        std::function<void()> onPercentageReached, float speed) {
    Engine::PlayAnimationNamed(caller, animationName, animator, percentage, std::move(onFinished),
                               std::move(onPercentageReached), speed);
}

} // namespace Utilities
