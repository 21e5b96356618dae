#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AnimatorController;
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
        // The ruined look, inactive until then; its animator's clip plays
        // as it is shown (see RuinClips).
        Engine::GameObject* Animator = nullptr;
        Engine::GameObject* NextMoneyPlacementPosition = nullptr;
        Engine::GameObject* NormalMoneyObjct = nullptr;
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
        Engine::GameObject* SlicablePoint = nullptr;
    };
    void SetLinks(Links links) { _links = links; }

    static inline Engine::Event<> Corrupted;

    static constexpr float RuinSeconds = 0.7f;
    // The clip of the ruined look: it crumples away to a fifth of its size;
    // early on its event "CorruptStart" hides the intact look, and its last
    // moment sends "CorruptEnd", on which the note removes itself.
    static std::shared_ptr<const Engine::AnimatorController> RuinClips();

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
    void OnAnimEvent(const std::string& key);

    Links _links;
    bool _corrupted = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
