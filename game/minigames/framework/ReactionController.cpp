/*
 * Builds a controller of three states from three clips and wires it in one chain of calls. Two
 * triggers drive it, and only the way from react back to idle goes by time instead of by a
 * trigger. No transition starts at finish by name, so nothing here leads from it back to idle.
 */
#include "game/minigames/framework/ReactionController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <string>
#include <utility>

namespace Utilities {

std::shared_ptr<const Engine::AnimatorController> ReactionController(std::shared_ptr<Engine::AnimationClip> idle,
                                                                      std::shared_ptr<Engine::AnimationClip> react,
                                                                      std::shared_ptr<Engine::AnimationClip> finish) {
    using Engine::AnimatorController;
    // The names are copied before the clips are moved into their states, since the moved-from
    // pointers can no longer be read. All three clips must be non-null.
    const std::string idleName = idle->Name;
    const std::string reactName = react->Name;
    const std::string finishName = finish->Name;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = idleName, .Clip = std::move(idle)})
        .AddState({.Name = reactName, .Clip = std::move(react)})
        .AddState({.Name = finishName, .Clip = std::move(finish)})
        .AddParameter({.Name = reactName, .Type = AnimatorController::ParameterType::Trigger})
        .AddParameter({.Name = finishName, .Type = AnimatorController::ParameterType::Trigger})
        .AddTransition({.From = "", .To = finishName, .Conditions = {{.Parameter = finishName}}})
        .AddTransition({.From = idleName, .To = reactName, .Conditions = {{.Parameter = reactName}}})
        .AddTransition({.From = reactName, .To = reactName, .Conditions = {{.Parameter = reactName}}})
        .AddTransition({.From = reactName, .To = idleName, .HasExitTime = true, .ExitTime = 1.0f})
        .SetDefaultState(idleName);
    return controller;
}

} // namespace Utilities
