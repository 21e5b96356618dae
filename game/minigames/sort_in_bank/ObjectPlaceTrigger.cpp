/*
 * Shows a slot's state through its rings and animator, each of them optional: a call whose link is
 * null does nothing.
 */
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace SortInBankMiniGame {

void ObjectPlaceTrigger::ShowWhiteRing(bool shown) const {
    if (_links.WhiteRing != nullptr) {
        _links.WhiteRing->SetActive(shown);
    }
}

void ObjectPlaceTrigger::PlayPlace() const {
    if (_links.RingAnimator != nullptr) {
        _links.RingAnimator->SetTrigger("Place");
    }
}

void ObjectPlaceTrigger::Light(bool lit) const {
    if (_links.LitRing != nullptr) {
        _links.LitRing->SetActive(lit);
    }
}

// The ring object itself holds the lit state, so a slot without one reads as unlit even after
// Light(true).
bool ObjectPlaceTrigger::IsLit() const { return _links.LitRing != nullptr && _links.LitRing->ActiveSelf(); }

} // namespace SortInBankMiniGame
