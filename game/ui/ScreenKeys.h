#pragma once

#include "game/core/ScreenFlow.h"

namespace UI {

// The keys of the two screen families that only the screen manager knows;
// popups and overlays are keyed by the enumerations start-up already uses.
enum class PanelTypes { GamePanel = 0 };
// -1 passed to ShowTransition picks the manager's default.
enum class TransitionParticleTypes { GreenMoneyParticles = 0, GoldenKeyParticles = 1 };

} // namespace UI
