#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class BoxCollider;
class GameObject;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// One note of the belt's strip. Its pivot is its front edge; the next note
// of the strip attaches at its back, where its seam (on the "Shredder"
// layer) travels with it.
class MoneyBehaviour : public Engine::Component {
public:
    struct Links {
        Engine::BoxCollider* Collider = nullptr;
        Engine::GameObject* Animator = nullptr; // the ruined look, inactive until then
        Engine::GameObject* NextMoneyPlacementPosition = nullptr;
        Engine::GameObject* NormalMoneyObjct = nullptr;
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
        Engine::GameObject* SlicablePoint = nullptr;
    };
    void SetLinks(Links links) { _links = links; }

    static inline Engine::Event<> Corrupted;

    Engine::BoxCollider* Collider() const { return _links.Collider; }
    Engine::Vec3 NextMoneyPlacementPosition() const;
    Engine::Vec3 SlicablePointPosition() const;
    bool IsCorrupted() const { return _corrupted; }

    // Ruins the note once; its clip hides the intact look, then the note
    // removes itself.
    void Corrupt();
    // Takes the note out of the physics world (placed into a bundle).
    void DisableColliders();

protected:
    void Awake() override;

private:
    Engine::Routine CorruptClip();
    void OnAnimEvent(const std::string& key);

    Links _links;
    bool _corrupted = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
