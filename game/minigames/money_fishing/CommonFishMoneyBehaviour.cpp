/*
 * Takes a banknote's animator, colliders and body through its stages. Enabling starts the swim
 * with the catch sphere on and the body capsule off; a catch swaps the two colliders and turns
 * gravity on; collection and level completion only set animator triggers. Animation events can
 * switch the catch sphere in between. A link that is null is skipped, so a note may lack some of
 * these parts.
 */
#include "game/minigames/money_fishing/CommonFishMoneyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void CommonFishMoneyBehaviour::Awake() {
    if (_links.FishAnimator != nullptr) {
        // The handler captures this, so the subscription is kept in a member and not dropped at
        // the end of the call.
        _animationEvents =
            _links.FishAnimator->AnimationEventRaised.Subscribe([this](const std::string& key) { OnAnimationEvent(key); });
    }
}

void CommonFishMoneyBehaviour::OnEnable() {
    if (_links.FishAnimator != nullptr) {
        // Each note swims out of step with the others.
        const float offset = Ctx().GetRandom().Range(0.0f, 1.0f);
        _links.FishAnimator->SetFloat("Offset", offset);
        _links.FishAnimator->Play("Swim", 0, offset);
    }
    if (_links.CapsuleCollider != nullptr) {
        _links.CapsuleCollider->SetEnabled(false);
    }
    // Together with the capsule switched off above, this undoes the collider swap that a catch
    // makes.
    SetCollider(true);
}

void CommonFishMoneyBehaviour::SetCollider(bool on) {
    if (_links.Collider != nullptr) {
        _links.Collider->SetEnabled(on);
    }
}

void CommonFishMoneyBehaviour::OnFishCatchedCommon() {
    if (_links.FishAnimator != nullptr) {
        _links.FishAnimator->SetTrigger("Die");
    }
    SetCollider(false);
    if (_links.Rigidbody != nullptr) {
        // Still kinematic: it is carried to the hook and goes dynamic when
        // the joint takes it.
        _links.Rigidbody->SetUseGravity(true);
    }
    if (_links.CapsuleCollider != nullptr) {
        _links.CapsuleCollider->SetEnabled(true);
    }
}

void CommonFishMoneyBehaviour::OnFishCollectedCommon() {
    if (_links.FishAnimator != nullptr) {
        _links.FishAnimator->SetTrigger("DropSuitcase");
    }
}

void CommonFishMoneyBehaviour::TriggerLevelCompletedAnimation() {
    if (_links.FishAnimator != nullptr) {
        _links.FishAnimator->SetTrigger("LevelCompleted");
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
