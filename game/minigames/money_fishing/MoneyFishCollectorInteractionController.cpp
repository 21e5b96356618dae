/*
 * Tests what touches a suitcase and accepts a note that is caught, not yet collected and of the
 * same tag. Accepting one raises the score event, schedules the case animation and then tells the
 * note, which marks itself collected.
 */
#include "game/minigames/money_fishing/MoneyFishCollectorInteractionController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void MoneyFishCollectorInteractionController::OnTriggerEnter(Engine::Collider& other) {
    auto* deck = other.Owner().GetComponentInParent<MagneticDecksBehaviour>();
    // Only a note on the hook can be carried in; one already in stays put.
    if (deck == nullptr || deck->IsCollected || !deck->IsCatched || !deck->Owner().CompareTag(Owner().Tag)) {
        return;
    }
    // Raised before the note is told, so listeners to this event still find its IsCollected false.
    FishDropped.Raise(DropScore);
    StartRoutine(PlayLater());
    deck->OnFishCollected();
}

Engine::Routine MoneyFishCollectorInteractionController::PlayLater() {
    co_await Engine::Wait::Seconds{PlayDelay};
    if (_caseAnimator != nullptr) {
        _caseAnimator->SetTrigger("Play");
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
