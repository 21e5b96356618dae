#pragma once

#include <memory>

namespace Engine {
class AnimationClip;
class AnimatorController;
} // namespace Engine

namespace Utilities {

// The controller of an object that answers every tap and then has its end:
// it rests in idle (the default state); each trigger named like react plays
// react, from its start again if it is playing, and back to idle when it
// ends; the trigger named like finish plays finish from any state. The
// clips' names are the states' and the triggers' names.
std::shared_ptr<const Engine::AnimatorController> ReactionController(std::shared_ptr<Engine::AnimationClip> idle,
                                                                      std::shared_ptr<Engine::AnimationClip> react,
                                                                      std::shared_ptr<Engine::AnimationClip> finish);

} // namespace Utilities
