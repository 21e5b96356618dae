/*
 * Plays one roll's clips and turns their animation events into static events that the rolls share.
 * A rise clip ends in RollArrivedThrowPosition, and a successful throw in
 * RollArrivedShredPosition. The score travels separately, on a timer started together with the
 * throw clip, so it does not depend on an animation event. The events carry no roll, so a listener
 * must track which one is in play.
 */
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace TimingThrowMoney {
namespace {

Engine::Routine RaiseResultLater(int amount) {
    co_await Engine::Wait::Seconds{ThrowableRollBehaviour::ResultDelay};
    ThrowableRollBehaviour::StartGameConditionSetup.Raise(amount);
}

} // namespace

void ThrowableRollBehaviour::ClearEvents() {
    RollArrivedThrowPosition.Clear();
    RollArrivedShredPosition.Clear();
    StartGameConditionSetup.Clear();
}

void ThrowableRollBehaviour::SetLinks(Engine::Animator* anim, Engine::GameObject* mesh) {
    _anim = anim;
    _mesh = mesh;
}

// Subscribes only if the animator is already linked, so SetLinks has to run before Awake or the
// clip events are never heard.
void ThrowableRollBehaviour::Awake() {
    if (_anim != nullptr) {
        _subscriptions.push_back(
            _anim->AnimationEventRaised.Subscribe([this](const std::string& key) { OnAnimationEvent(key); }));
    }
}

void ThrowableRollBehaviour::OnAnimationEvent(const std::string& key) {
    if (key == "ReadyToThrow") {
        ReadyToThrow();
    } else if (key == "SuccessAnimCompleted") {
        SuccessAnimCompleted();
    }
}

void ThrowableRollBehaviour::SetInitialPosition(int rollIndex) {
    if (_anim != nullptr) {
        // Clip names count from 1: roll index 0 plays "Money_Roll_Rise_1".
        _anim->Play("Money_Roll_Rise_" + std::to_string(rollIndex + 1));
    }
}

void ThrowableRollBehaviour::ReadyToThrow() { RollArrivedThrowPosition.Raise(); }

void ThrowableRollBehaviour::PlaySuccessAnim() {
    if (_anim != nullptr) {
        _anim->Play("Money_Roll_Success");
    }
    StartRoutine(RaiseResultLater(HitScore));
}

void ThrowableRollBehaviour::PlayRandomFailAnim(int failAnimIndex) {
    if (_anim != nullptr) {
        // Unlike the rise clips, the index is used as it is: 2 plays "Money_Roll_Fail_2".
        _anim->Play("Money_Roll_Fail_" + std::to_string(failAnimIndex));
    }
    StartRoutine(RaiseResultLater(MissScore));
}

void ThrowableRollBehaviour::SuccessAnimCompleted() {
    if (_mesh != nullptr) {
        _mesh->SetActive(false);
    }
    // The result may still be pending here, since it waits on its own 1.75 seconds.
    RollArrivedShredPosition.Raise();
}

} // namespace TimingThrowMoney
