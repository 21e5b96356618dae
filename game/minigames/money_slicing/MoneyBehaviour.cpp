/*
 * Runs one note from lying intact on the belt to being ruined and removed. Corrupt shows the
 * ruined look, whose clip reports back through the detector to OnAnimEvent, which first hides the
 * intact look and later destroys the note. Without the detector link, set before Awake, a ruined
 * note would stay in the scene.
 */
#include "game/minigames/money_slicing/MoneyBehaviour.h"

#include "engine/animation/AnimatorController.h"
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

// Falls back to the note's own pivot when the link is not set, as SlicablePointPosition does.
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
    // Set before the event is raised, so a listener that calls Corrupt again returns at once and
    // the note counts only once. The event goes out as the ruin starts, not when the note is gone.
    _corrupted = true;
    if (_links.Animator != nullptr) {
        _links.Animator->SetActive(true);
    }
    Corrupted.Raise();
}

void MoneyBehaviour::DisableColliders() {
    for (Engine::Collider* collider : Owner().GetComponentsInChildren<Engine::Collider>(true)) {
        collider->SetEnabled(false);
    }
}

std::shared_ptr<const Engine::AnimatorController> MoneyBehaviour::RuinClips() {
    using Engine::AnimationCurve;
    using Engine::Vec4;
    auto clip = Engine::AnimationClip::Make("Ruin", RuinSeconds);
    const float t = RuinSeconds;
    clip->Animate("", Engine::AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                  {0.25f * t, Vec4(1.1f, 1.1f, 1.1f, 0.0f)},
                                  {t, Vec4(0.2f, 0.2f, 0.2f, 0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    // 0.1 s into the 0.7 s clip, about 0.143 of it. The ruined look is still swelling then, as its
    // peak comes at 0.175 s.
    clip->AddEvent(0.1f / t, "CorruptStart");
    clip->AddEvent(1.0f, "CorruptEnd");
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState({.Name = "Ruin", .Clip = std::move(clip)});
    return controller;
}

void MoneyBehaviour::OnAnimEvent(const std::string& key) {
    if (key == "CorruptStart") {
        if (_links.NormalMoneyObjct != nullptr) {
            _links.NormalMoneyObjct->SetActive(false);
        }
        return;
    }
    // Reached by "CorruptEnd" but also by any other key: a new event in the clip needs its own
    // branch above, or it would remove the note early.
    Owner().SetActive(false);
    GetScene().Destroy(Owner());
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
