#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
class SphereCollider;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneyFishing {

// The look and physics of a swimming banknote: its animator, its catch
// area (a trigger sphere), its body and body collider.
class CommonFishMoneyBehaviour : public Engine::Component {
public:
    struct Links {
        Engine::Animator* FishAnimator = nullptr; // "Die", "DropSuitcase", "LevelCompleted"; float "Offset"
        Engine::SphereCollider* Collider = nullptr;
        Engine::Rigidbody* Rigidbody = nullptr;
        Engine::CapsuleCollider* CapsuleCollider = nullptr;
        Engine::GameObject* ParentObject = nullptr;
    };
    void SetLinks(Links links) { _links = links; }
    const Links& GetLinks() const { return _links; }

    // The catch area.
    void SetCollider(bool on);
    void OnFishCatchedCommon();
    void OnFishCollectedCommon();
    void TriggerLevelCompletedAnimation();
    // Animation events switch the catch area: on for "E", off otherwise.
    void OnAnimationEvent(const std::string& key) { SetCollider(key == "E"); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Links _links;
    Engine::Subscription _animationEvents;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
