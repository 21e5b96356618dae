/*
 * Fans each call out to the linked objects of one difference and skips null links; whether the
 * difference has been found is not kept here.
 */
#include "game/minigames/find_the_differences/DiffereceToTap.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/find_the_differences/DifferenceToTapTrigger.h"
#include "engine/animation/Animator.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// Adds the rings to the same flash a hint uses. They stay shown until SetActiveWhiteRings(false).
void DiffereceToTap::FindingAnimation() {
    SetActiveWhiteRings(true);
    FindingAnimationStart();
}

void DiffereceToTap::FindingAnimationStart() {
    for (Engine::Animator* animator : _links.findAnimators) {
        if (animator != nullptr) {
            animator->SetTrigger("Place");
        }
    }
}

void DiffereceToTap::SetActiveWhiteRings(bool shown) {
    for (Engine::GameObject* ring : _links.whiteRings) {
        if (ring != nullptr) {
            ring->SetActive(shown);
        }
    }
}

// Switches the areas on both notes together, so a found difference stops reacting on either.
void DiffereceToTap::SetTriggersActive(bool on) {
    for (DifferenceToTapTrigger* trigger : _links.diffToTapTriggers) {
        if (trigger != nullptr) {
            trigger->SetActive(on);
        }
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
