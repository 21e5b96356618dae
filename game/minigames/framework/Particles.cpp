/*
 * Runs the timeout as a routine, so waiting LifeTime seconds does not hold up the frame.
 */
#include "game/minigames/framework/Particles.h"

#include "engine/scene/GameObject.h"

namespace Utilities {

void Particles::OnEnable() { StartRoutine(DeactivateLater()); }

Engine::Routine Particles::DeactivateLater() {
    co_await Engine::Wait::Seconds{LifeTime};
    Owner().SetActive(false);
}

} // namespace Utilities
