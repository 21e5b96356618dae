/*
 * Starts a spin with a shine, testing for a running spin first so that a repeated call cannot
 * restart the shine.
 */
#include "game/meta/wheel/RewardedWheel.h"

#include "engine/animation/Animator.h"

namespace GameMechBehaviours::MetaGames::Wheel {

void RewardedWheel::RotateWheel() {
    if (IsSpinning()) {
        return;
    }
    if (_animator != nullptr) {
        _animator->SetFloat("Direction", 0.0f);
        _animator->Play(ShineState, 0, 0.0f);
    }
    Wheel::RotateWheel();
}

} // namespace GameMechBehaviours::MetaGames::Wheel
