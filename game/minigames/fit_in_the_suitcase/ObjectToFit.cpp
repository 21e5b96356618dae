/*
 * Runs one draggable item: its ghost, its animation triggers, its moves to a target and whether it
 * is over its own slot. SetLinks supplies the id and objects that the rest relies on. Trigger
 * events keep objectInPlace up to date until placed is set; from then on they are ignored.
 */
#include "game/minigames/fit_in_the_suitcase/ObjectToFit.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Easing.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/fit_in_the_suitcase/SuitcaseTrigger.h"

namespace FitInTheSuitcaseMiniGame {

void ObjectToFit::SetLinks(const Links& links) {
    triggerId = links.TriggerId;
    placedLocation = links.PlacedLocation;
    unplacedLocation = links.UnplacedLocation;
    ghost = links.Ghost;
    _animator = links.Animator;
    _visual = links.Visual;
}

void ObjectToFit::SetTrigger(std::string_view trigger) {
    if (_animator != nullptr) {
        _animator->SetTrigger(trigger);
    }
    // The trace is written even when there is no animator to receive the trigger.
    Ctx().Trace().Write("AnimatorTrigger", {{"object", Owner().Name}, {"trigger", std::string(trigger)}});
}

void ObjectToFit::ShowGhost(bool show) {
    if (ghost != nullptr) {
        ghost->SetActive(show);
    }
}

void ObjectToFit::Appear() {
    // The clip starts from nothing at the animator's next update; until
    // then the item must not flash at full size.
    if (_visual != nullptr) {
        _visual->GetTransform().SetLocalScale(Engine::Vec3(0.001f));
    }
    Owner().SetActive(true);
    SetTrigger("Appear");
}

// The wrapper is checked first, so the scheduler is only asked about an id when there is a tween
// to ask for.
bool ObjectToFit::IsSnapping() const { return _snap.HasActiveTween() && Ctx().Tweens().IsTweening(_snap.Id()); }

void ObjectToFit::SnapObject(const Engine::GameObject& target) {
    // Two tweens would pull the item to different places, so the old one ends first.
    _snap.Cancel(false);
    // The target's position is read once; the item does not follow a target that moves later.
    Engine::TweenHandle tween = Ctx().Tweens().Move(Owner(), target.GetTransform().Position(), SnapDuration);
    tween.SetEase(Engine::Ease::OutQuart);
    _snap = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void ObjectToFit::PutAt(const Engine::GameObject& target) {
    // A snap still running would carry the item away again after it is set down.
    _snap.Cancel(false);
    GetTransform().SetPosition(target.GetTransform().Position());
}

void ObjectToFit::CancelSnap() { _snap.Cancel(false); }

// The scheduler runs the tween, so it must be stopped before the object it moves is gone.
void ObjectToFit::OnDestroy() { _snap.Cancel(false); }

void ObjectToFit::OnTriggerEnter(Engine::Collider& other) {
    if (placed) {
        return;
    }
    const auto* slot = other.Owner().GetComponent<SuitcaseTrigger>();
    if (slot != nullptr && slot->triggerId == triggerId) {
        objectInPlace = true;
    }
}

void ObjectToFit::OnTriggerExit(Engine::Collider& other) {
    if (placed) {
        return;
    }
    const auto* slot = other.Owner().GetComponent<SuitcaseTrigger>();
    // Leaving a neighbouring slot must not clear the flag: an item with id 1 that touches slots 1
    // and 2 stays in place when it leaves slot 2.
    if (slot != nullptr && slot->triggerId == triggerId) {
        objectInPlace = false;
    }
}

} // namespace FitInTheSuitcaseMiniGame
