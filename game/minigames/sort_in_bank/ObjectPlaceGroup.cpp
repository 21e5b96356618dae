/*
 * Judges one group of four slots from the items they hold now, and rewards the drop that completes
 * it. The rings keep the result, which IsLit reads back.
 */
#include "game/minigames/sort_in_bank/ObjectPlaceGroup.h"

#include "game/core/VibrationManager.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"

namespace SortInBankMiniGame {

bool ObjectPlaceGroup::ControlGroup(const ObjectPlaceTrigger* lastSelectedObjectPlace) const {
    bool holdsLastDrop = false;
    int empty = 0;
    int reference = 0;
    bool allEqual = true;
    for (const ObjectPlaceTrigger* slot : objectPlaceTriggers) {
        if (slot == nullptr) {
            ++empty;
            continue;
        }
        holdsLastDrop = holdsLastDrop || slot == lastSelectedObjectPlace;
        if (slot->objectToSort == nullptr) {
            ++empty;
            continue;
        }
        const int id = slot->objectToSort->objectId;
        // Zero stands for "no item seen yet", so item ids must not be 0.
        if (reference == 0) {
            reference = id;
        } else if (id != reference) {
            allEqual = false;
        }
    }
    // A partly filled group fails even if its items match: three of a kind and one gap is false,
    // while four gaps pass.
    if (empty != 0 && empty != static_cast<int>(objectPlaceTriggers.size())) {
        return false;
    }
    // No empties also means no null slots, so the loop needs no check. Asking for the last drop
    // keeps groups completed earlier from playing again.
    if (empty == 0 && allEqual && holdsLastDrop) {
        for (const ObjectPlaceTrigger* slot : objectPlaceTriggers) {
            slot->PlayPlace();
            slot->Light(true);
        }
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    }
    return allEqual;
}

bool ObjectPlaceGroup::IsLit() const {
    for (const ObjectPlaceTrigger* slot : objectPlaceTriggers) {
        if (slot == nullptr || !slot->IsLit()) {
            return false;
        }
    }
    return true;
}

} // namespace SortInBankMiniGame
