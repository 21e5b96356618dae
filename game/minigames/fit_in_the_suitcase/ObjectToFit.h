#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <string_view>

namespace Engine {
class Animator;
}

namespace FitInTheSuitcaseMiniGame {

// An item that belongs in one slot of the suitcase. It knows where it lies
// in the suitcase and where it waits outside, and notices while it is out
// whether it is over its own slot.
class ObjectToFit : public Engine::Component {
public:
    static constexpr float SnapDuration = 0.3f;

    struct Links {
        int TriggerId = 0;
        Engine::GameObject* PlacedLocation = nullptr;
        Engine::GameObject* UnplacedLocation = nullptr;
        Engine::GameObject* Ghost = nullptr;
        // The animator (triggers "Appear" and "Place") and the child it
        // poses, so the item's own transform stays free for dragging.
        Engine::Animator* Animator = nullptr;
        Engine::GameObject* Visual = nullptr;
    };

    void SetLinks(const Links& links);

    int triggerId = 0;
    Engine::GameObject* placedLocation = nullptr;
    Engine::GameObject* unplacedLocation = nullptr;
    Engine::GameObject* ghost = nullptr;
    bool placed = true;
    bool objectInPlace = false;

    Engine::Animator* Animator() const { return _animator; }
    void SetTrigger(std::string_view trigger);
    void ShowGhost(bool show);
    // Shows the hidden item and plays "Appear", growing from nothing.
    void Appear();
    // Moves to the target's position in SnapDuration, easing out.
    void SnapObject(const Engine::GameObject& target);
    // Puts the item at the target at once, cancelling a snap on its way.
    void PutAt(const Engine::GameObject& target);
    void CancelSnap();
    bool IsSnapping() const;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    Engine::Animator* _animator = nullptr;
    Engine::GameObject* _visual = nullptr;
    Utilities::TweenWrapper _snap;
};

} // namespace FitInTheSuitcaseMiniGame
