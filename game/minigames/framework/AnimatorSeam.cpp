/*
 * Keeps each fired trigger in a growing list, oldest first, and traces it under the owner's name,
 * so repeats stay separate entries.
 */
#include "game/minigames/framework/AnimatorSeam.h"

#include "engine/app/Context.h"

namespace Utilities {

void AnimatorSeam::SetTrigger(std::string_view trigger) {
    _triggers.emplace_back(trigger);
    Ctx().Trace().Write("AnimatorTrigger", {{"object", Owner().Name}, {"trigger", std::string(trigger)}});
}

// Before the first trigger, the static empty string gives the returned reference something lasting
// to point to.
const std::string& AnimatorSeam::LastTrigger() const {
    static const std::string none;
    return _triggers.empty() ? none : _triggers.back();
}

} // namespace Utilities
