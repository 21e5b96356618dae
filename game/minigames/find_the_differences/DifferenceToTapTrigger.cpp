/*
 * Passes a pointer-down to the controller as a tap on the linked difference, using the collider's
 * enabled state as its on/off switch.
 */
#include "game/minigames/find_the_differences/DifferenceToTapTrigger.h"

#include "engine/physics/Collider.h"
#include "game/minigames/find_the_differences/FindDifferencesController.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

void DifferenceToTapTrigger::SetActive(bool on) {
    if (_collider != nullptr) {
        _collider->SetEnabled(on);
    }
}

bool DifferenceToTapTrigger::IsActive() const { return _collider != nullptr && _collider->Enabled(); }

void DifferenceToTapTrigger::OnPointerDown(const Engine::PointerEvent&) {
    // Both links must be set, and a trigger without a collider counts as inactive, so its taps do
    // nothing.
    if (_controller != nullptr && diffToTap != nullptr && IsActive()) {
        _controller->OnDifferenceTapped(*diffToTap);
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
