#pragma once

#include "game/core/ScreenFlow.h"

namespace UI {

// The keys of the two screen families that only the screen manager knows;
// popups and overlays are keyed by the enumerations start-up already uses.
enum class PanelTypes { GamePanel = 0 };
// -1 passed to ShowTransition picks the manager's default.
enum class TransitionParticleTypes { GreenMoneyParticles = 0, GoldenKeyParticles = 1 };

constexpr const char* Name(PanelTypes panel) { return panel == PanelTypes::GamePanel ? "GamePanel" : "Unknown"; }
constexpr const char* Name(TransitionParticleTypes transition) {
    switch (transition) {
    case TransitionParticleTypes::GreenMoneyParticles: return "GreenMoneyParticles";
    case TransitionParticleTypes::GoldenKeyParticles: return "GoldenKeyParticles";
    }
    return "Unknown";
}

} // namespace UI
