/*
 * Keeps an item and its slot pointing at each other as trigger contacts come and go. The first
 * free slot touched takes the item at once; later contacts only move the claim while the item is
 * held, and the drag handle fills the slot on release.
 */
#include "game/minigames/sort_in_bank/ObjectToSort.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"

namespace SortInBankMiniGame {

void ObjectToSort::PlaceAt(ObjectPlaceTrigger& slot) {
    objectPlace = &slot;
    slot.objectToSort = this;
    if (Engine::GameObject* point = slot.PlacedPosition()) {
        GetTransform().SetPosition(point->GetTransform().Position());
    }
}

void ObjectToSort::OnTriggerEnter(Engine::Collider& other) {
    auto* slot = other.Owner().GetComponent<ObjectPlaceTrigger>();
    if (slot == nullptr || slot->objectToSort != nullptr) {
        return;
    }
    if (objectPlace == nullptr) {
        PlaceAt(*slot);
        return;
    }
    if (!isHeld) {
        return;
    }
    // Only the slot the item really holds is emptied; one it merely hovered over has nothing to
    // clear.
    if (objectPlace->objectToSort == this) {
        objectPlace->objectToSort = nullptr;
    }
    objectPlace->ShowWhiteRing(false);
    objectPlace = slot;
    slot->ShowWhiteRing(true);
}

void ObjectToSort::OnTriggerExit(Engine::Collider& other) {
    auto* slot = other.Owner().GetComponent<ObjectPlaceTrigger>();
    // The claim stays after leaving, so a release between slots still has a target.
    if (slot != nullptr && slot->objectToSort == nullptr) {
        slot->ShowWhiteRing(false);
    }
}

} // namespace SortInBankMiniGame
