/*
 * Gives a note's placement and slicing points and plays its ruin. Corrupt raises Corrupted at once
 * and starts CorruptClip, whose keys go through the trigger detector and return to OnAnimEvent,
 * which first hides the normal look and later destroys the note. The detector link must be set
 * before Awake, where the subscription is made.
 */
#include "game/minigames/money_slicing/MoneyBehaviour.h"

#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

void MoneyBehaviour::Awake() {
    if (_links.AnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_links.AnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnAnimEvent(key); }));
    }
}

Engine::Vec3 MoneyBehaviour::NextMoneyPlacementPosition() const {
    return _links.NextMoneyPlacementPosition != nullptr ? _links.NextMoneyPlacementPosition->GetTransform().Position()
                                                        : GetTransform().Position();
}

Engine::Vec3 MoneyBehaviour::SlicablePointPosition() const {
    return _links.SlicablePoint != nullptr ? _links.SlicablePoint->GetTransform().Position()
                                           : GetTransform().Position();
}

void MoneyBehaviour::Corrupt() {
    if (_corrupted) {
        return;
    }
    // Set before the event is raised, so a listener calling Corrupt again does not start a second
    // clip.
    _corrupted = true;
    if (_links.Animator != nullptr) {
        _links.Animator->SetActive(true);
    }
    Corrupted.Raise();
    StartRoutine(CorruptClip());
}

void MoneyBehaviour::DisableColliders() {
    for (Engine::Collider* collider : Owner().GetComponentsInChildren<Engine::Collider>(true)) {
        collider->SetEnabled(false);
    }
}

Engine::Routine MoneyBehaviour::CorruptClip() {
    // The ruined note crumples and fades: "CorruptStart" swaps the looks,
    // the closing event puts the note away.
    co_await Engine::Wait::Seconds{0.1};
    if (_links.AnimEventTriggerDetector != nullptr) {
        _links.AnimEventTriggerDetector->OnAnimEvent("CorruptStart");
    }
    if (_links.Animator != nullptr) {
        Ctx().Tweens().Scale(*_links.Animator, Engine::Vec3(0.2f), 0.6f).SetEase(Engine::Ease::InBack);
    }
    // As long as the shrink tween, so the note goes when it has reached 0.2 of full scale, about
    // 0.7 seconds after Corrupt.
    co_await Engine::Wait::Seconds{0.6};
    if (_links.AnimEventTriggerDetector != nullptr) {
        _links.AnimEventTriggerDetector->OnAnimEvent("CorruptEnd");
    }
}

void MoneyBehaviour::OnAnimEvent(const std::string& key) {
    if (key == "CorruptStart") {
        if (_links.NormalMoneyObjct != nullptr) {
            _links.NormalMoneyObjct->SetActive(false);
        }
        return;
    }
    // Reached by every key except "CorruptStart", so a new key needs its own branch above or it
    // will destroy the note.
    Owner().SetActive(false);
    GetScene().Destroy(Owner());
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
