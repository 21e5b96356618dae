#pragma once

#include "engine/scene/Component.h"

namespace SortInBankMiniGame {

class ObjectPlaceTrigger;

// A valuable on the wall: its kind and the slot it belongs to, or hovers
// over while dragged (the last free one it passed).
class ObjectToSort : public Engine::Component {
public:
    int objectId = 1;
    ObjectPlaceTrigger* objectPlace = nullptr;
    // Only a held item changes slots by hovering; one settling into its
    // slot after a release passes over others without taking them.
    bool isHeld = false;

    // Puts the item in its first slot at once (as its first contact does).
    void PlaceAt(ObjectPlaceTrigger& slot);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

} // namespace SortInBankMiniGame
