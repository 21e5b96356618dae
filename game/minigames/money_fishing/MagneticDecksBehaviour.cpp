/*
 * Takes a banknote from swimming, to the hook, to its suitcase. OnFishCatched marks it and starts
 * a short move to the hook, then runs the caller's action; AttachToFixedJoint and DeAttach tie it
 * to a joint and free it; OnFishCollected puts it on the caught layer and raises the drop events.
 * The suitcase and the autoplay read IsCatched and IsCollected to tell the stage. Animation and
 * colliders go through the common behaviour, which may be null.
 */
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"

#include "engine/app/Context.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/money_fishing/CommonFishMoneyBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingMiniGameManager.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

using Manager = MoneyFishingMiniGameManager;

void MagneticDecksBehaviour::OnEnable() {
    IsCollected = false;
    IsCatched = false;
    _stickColliderEnable = true;
    // The handler captures this, so OnDisable clears the list; otherwise each new enable would add
    // one more handler.
    _subscriptions.push_back(Manager::LevelCompleted.Subscribe([this] {
        if (_commonFishMoneyBehaviour != nullptr) {
            _commonFishMoneyBehaviour->TriggerLevelCompletedAnimation();
        }
    }));
    Owner().Layer = GetScene().Layers().Add(Manager::FishLayer);
}

void MagneticDecksBehaviour::OnDisable() { _subscriptions.clear(); }

void MagneticDecksBehaviour::OnFishCatched(Engine::Transform& hook, std::function<void()> action) {
    // Set before the move starts, so the note already counts as caught on its way and the
    // autoplay's search passes over it.
    IsCatched = true;
    if (Engine::GameObject* parent = Manager::InteractedFishParent()) {
        Owner().SetParent(parent, true);
    }
    if (_commonFishMoneyBehaviour != nullptr) {
        _commonFishMoneyBehaviour->OnFishCatchedCommon();
    }
    StartRoutine(MoveToHook(&hook, std::move(action)));
}

Engine::Routine MagneticDecksBehaviour::MoveToHook(Engine::Transform* hook, std::function<void()> action) {
    Engine::Transform& self = GetTransform();
    const Engine::Vec3 from = self.Position();
    float elapsed = 0.0f;
    while (elapsed < MoveToHookTime) {
        co_await Engine::Wait::NextFrame{};
        elapsed += Ctx().GetTime().DeltaTime();
        // The start is fixed but the hook is read anew each frame, so a moving hook is still met:
        // after 0.05 of the 0.1 seconds the note is halfway between its start and where the hook
        // is now.
        self.SetPosition(Engine::MathUtil::Lerp(from, hook->Position(), elapsed / MoveToHookTime));
    }
    // Frame times seldom add up to exactly 0.1 seconds, so the end position is set outright before
    // the action runs.
    self.SetPosition(hook->Position());
    if (action) {
        action();
    }
}

void MagneticDecksBehaviour::AttachToFixedJoint(Engine::ConfigurableJoint& joint) {
    // Hang it upright below the joint.
    const Engine::Vec3 up = joint.GetTransform().Position() - GetTransform().Position();
    // A note right at the joint gives no direction, and normalizing a near-zero vector yields
    // nothing usable, so the rotation then stays as it was.
    if (glm::length(up) > 1e-4f) {
        GetTransform().SetRotation(Engine::MathUtil::LookRotation(Engine::Vectors::Forward, glm::normalize(up)));
    }
    Engine::Rigidbody* body = _commonFishMoneyBehaviour != nullptr ? _commonFishMoneyBehaviour->GetLinks().Rigidbody : nullptr;
    if (body != nullptr) {
        // A kinematic body does not answer to a joint's forces, hence the switch before the two
        // are connected.
        body->SetType(Engine::Rigidbody::BodyType::Dynamic);
    }
    using Motion = Engine::ConfigurableJoint::Motion;
    joint.SetSettings({.XMotion = Motion::Locked,
                       .YMotion = Motion::Locked,
                       .ZMotion = Motion::Locked,
                       .AngularXMotion = Motion::Locked,
                       .AngularYMotion = Motion::Locked,
                       .AngularZMotion = Motion::Locked});
    joint.SetConnectedBody(body);
    _attachedJoint = &joint;
}

void MagneticDecksBehaviour::DeAttach() {
    // A second call finds no joint and returns, so it cannot undo a joint that another note has
    // taken since.
    if (_attachedJoint == nullptr) {
        return;
    }
    _attachedJoint->SetConnectedBody(nullptr);
    _attachedJoint->SetSettings({});
    _attachedJoint = nullptr;
}

void MagneticDecksBehaviour::OnFishCollected() {
    // Set before the events are raised, so their listeners see the note as collected, and later
    // contacts with the suitcase are turned away.
    IsCollected = true;
    if (_commonFishMoneyBehaviour != nullptr) {
        _commonFishMoneyBehaviour->OnFishCollectedCommon();
        const auto& links = _commonFishMoneyBehaviour->GetLinks();
        if (links.Rigidbody != nullptr) {
            links.Rigidbody->SetAngularVelocity(Engine::Vec3(0.0f));
            links.Rigidbody->MovePosition(GetTransform().Position());
            links.Rigidbody->SetUseGravity(true);
        }
        const int caught = GetScene().Layers().Add(Manager::CatchedMoneyLayer);
        Owner().Layer = caught;
        if (links.CapsuleCollider != nullptr) {
            links.CapsuleCollider->Owner().Layer = caught;
            // A trigger only reports overlaps; the capsule has to be solid for the note to be
            // stopped by other colliders.
            links.CapsuleCollider->SetIsTrigger(false);
        }
    }
    Dropped.Raise();
    DroppedToScoreArea.Raise(*this);
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
