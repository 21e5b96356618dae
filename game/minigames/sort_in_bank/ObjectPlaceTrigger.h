#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace SortInBankMiniGame {

class ObjectToSort;

// One slot of the safe-deposit wall: a trigger that items hover over, the
// item that holds it, and its rings (white while a free slot is hovered,
// gold once its group is complete).
class ObjectPlaceTrigger : public Engine::Component {
public:
    struct Links {
        Engine::GameObject* PlacedPosition = nullptr;
        Engine::Animator* RingAnimator = nullptr;
        Engine::GameObject* WhiteRing = nullptr;
        Engine::GameObject* LitRing = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }

    ObjectToSort* objectToSort = nullptr;

    Engine::GameObject* PlacedPosition() const { return _links.PlacedPosition; }
    void ShowWhiteRing(bool shown) const;
    // "Place" on the ring animator.
    void PlayPlace() const;
    void Light(bool lit) const;
    bool IsLit() const;

private:
    Links _links;
};

} // namespace SortInBankMiniGame
