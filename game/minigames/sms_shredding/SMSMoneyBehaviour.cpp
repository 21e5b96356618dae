/*
 * Carries one note from its entry to its end, each stage started by the tween callback, tap or
 * trigger that closes the one before. SetToInitialPosition brings it in, and StartSliding then
 * swings it across the mouth until OnClick. A tap between the borders leads through a drop into
 * Shred; a miss flies until a trigger or the end of the flight reaches EndMissFlight. The static
 * events report the outcome to listeners. Without SetPoints every tap is a miss, as the borders
 * come from there.
 */
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/EventTrace.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"

#include <cmath>

namespace GameMechBehaviours::GameItems {

using Axis = Engine::TweenScheduler::Axis;
using Haptic = Managers::VibrationManager::HapticTypes;

// The events are static, so one subscription hears every note and is not tied to the life of any
// of them.
void SMSMoneyBehaviour::ClearEvents() {
    MoneyArrivesShredder.Clear();
    MoneyFinishesShredding.Clear();
    MoneyFails.Clear();
}

void SMSMoneyBehaviour::SetToInitialPosition(Engine::GameObject& initialThrowPoint, float slideSeconds) {
    _slideSeconds = slideSeconds;
    SetColliderEnabled(false);
    WaitingForInput = false;
    _state = States::ComingIn;
    // Both tweens wait 0.3 s and the 0.4 s move outlasts the 0.3 s turn, so StartSliding runs
    // about 0.7 s after this call.
    MoveToTransformWithTween(initialThrowPoint, _links.TweenCurveBounce, 0.3f, 0.4f, [this] { StartSliding(); }, 0.3f);
}

void SMSMoneyBehaviour::StartSliding() {
    _tweener.Cancel(false);
    // The slide goes from where the note stands to the positive x of the throw point: a point at
    // -1.5 gives a swing between -1.5 and 1.5.
    const float reach = std::fabs(_points.InitialThrowTransform != nullptr
                                      ? _points.InitialThrowTransform->GetTransform().Position().x
                                      : GetTransform().Position().x);
    auto& tweens = Ctx().Tweens();
    _tweener = Utilities::TweenWrapper(
        tweens, tweens.MoveLocalAxis(Owner(), Axis::X, reach, _slideSeconds).SetLoopPingPong().SetOwner(Owner()), &Owner());
    _state = States::Sliding;
    WaitingForInput = true;
}

// Judged by x alone, edges excluded: with borders at -0.6 and 0.6, a note at 0.5 goes in and one
// at exactly 0.6 misses.
SMSMoneyBehaviour::ThrowScenarios SMSMoneyBehaviour::Scenario() const {
    if (_points.LeftBorder == nullptr || _points.RightBorder == nullptr) {
        return ThrowScenarios::FailOut;
    }
    const float x = GetTransform().Position().x;
    const float left = _points.LeftBorder->GetTransform().Position().x;
    const float right = _points.RightBorder->GetTransform().Position().x;
    return x > left && x < right ? ThrowScenarios::In : ThrowScenarios::FailOut;
}

void SMSMoneyBehaviour::OnClick() {
    if (!WaitingForInput) {
        return;
    }
    // Cleared first, so a second tap cannot restart the throw. Pausing the slide then fixes the x
    // that Scenario and the drop both use.
    WaitingForInput = false;
    _tweener.Pause();
    Managers::VibrationManager::Vibrate(Haptic::LightImpact, false);

    if (Scenario() == ThrowScenarios::In && _points.InitialShredderMoneyTransform != nullptr) {
        Engine::Transform& entry = _points.InitialShredderMoneyTransform->GetTransform();
        Engine::Vec3 at = entry.Position();
        // The shared entry point takes the note's x, so the note drops where it was stopped,
        // without drifting sideways. The next drop overwrites it.
        at.x = GetTransform().Position().x;
        entry.SetPosition(at);
        _state = States::Dropping;
        // Here the 0.3 s turn outlasts the 0.25 s move, so the turn carries both the curve and the
        // call to Shred.
        MoveToTransformWithTween(*_points.InitialShredderMoneyTransform, _links.TweenCurveNormal, 0.3f, 0.25f,
                                 [this] { Shred(); }, 0.0f);
        return;
    }
    _state = States::Flying;
    SetColliderEnabled(true);
    auto& tweens = Ctx().Tweens();
    // Every flight ends in the net or against the shredder. Should no
    // trigger catch the note, the end of the flight counts as the net, so
    // the level never waits for a note that is gone.
    _tweenFail = Utilities::TweenWrapper(tweens,
                                         tweens.MoveAxis(Owner(), Axis::Z, MissFlightZ, 0.5f)
                                             .SetOwner(Owner())
                                             .SetOnComplete([this] {
                                                 // A trigger that caught the note earlier has already
                                                 // left Flying, so the loss is not reported twice.
                                                 if (_state == States::Flying) {
                                                     EndMissFlight(true);
                                                 }
                                             }),
                                         &Owner());
}

void SMSMoneyBehaviour::Shred() {
    _state = States::Shredding;
    // Raised before the end point is checked, so listeners hear the arrival before the finish even
    // when both come within this one call.
    MoneyArrivesShredder.Raise();
    Managers::VibrationManager::TriggerVibrationForSeconds(Haptic::MediumImpact, 1.2f, 1.0f, false);
    if (_points.EndShredderTransform == nullptr) {
        MoneyFinishesShredding.Raise();
        return;
    }
    Engine::Transform& end = _points.EndShredderTransform->GetTransform();
    Engine::Vec3 at = end.Position();
    at.x = GetTransform().Position().x;
    end.SetPosition(at);
    // The 1.5 s move is the longer tween, so the finish is raised only once the note has reached
    // the end point.
    MoveToTransformWithTween(*_points.EndShredderTransform, {}, 1.45f, 1.5f,
                             [this] {
                                 _state = States::Caught;
                                 MoneyFinishesShredding.Raise();
                             },
                             0.0f);
}

void SMSMoneyBehaviour::OnTriggerEnter(Engine::Collider& other) {
    if (_state != States::Flying) {
        return;
    }
    const Engine::GameObject& caught = other.Owner();
    if (caught.CompareTag("BackNet")) {
        EndMissFlight(true);
    } else if (caught.CompareTag("Shredder")) {
        EndMissFlight(false);
    }
}

// The net reports the loss at once; a crash first lowers the note to CrashDropY over 0.3 s and
// reports it when that drop completes. Setting Caught first turns later contacts away.
void SMSMoneyBehaviour::EndMissFlight(bool caughtByNet) {
    _state = States::Caught;
    SetColliderEnabled(false);
    // Without this the flight would go on pulling the note along z while it drops.
    _tweenFail.Pause();
    Managers::VibrationManager::Vibrate(Haptic::Warning, false);
    if (caughtByNet) {
        Fire("Puf");
        MoneyFails.Raise();
        return;
    }
    Ctx().Tweens().MoveAxis(Owner(), Axis::Y, CrashDropY, 0.3f).SetOwner(Owner()).SetOnComplete([] {
        MoneyFails.Raise();
    });
    Fire("Crumble");
}

// Turn and move start together after the same delay. The longer one gets completedAction, so it
// runs once, when both are over; on equal durations the move gets it.
void SMSMoneyBehaviour::MoveToTransformWithTween(Engine::GameObject& target, Engine::EaseCurve curve,
                                                 float rotateDuration, float moveDuration,
                                                 std::function<void()> completedAction, float delay) {
    auto& tweens = Ctx().Tweens();
    Engine::Transform& to = target.GetTransform();
    auto rotate = tweens.Rotate(Owner(), to.EulerAngles(), rotateDuration).SetDelay(delay).SetOwner(Owner());
    auto move = tweens.Move(Owner(), to.Position(), moveDuration).SetDelay(delay).SetOwner(Owner());
    if (rotateDuration > moveDuration) {
        if (curve) {
            rotate.SetEase(std::move(curve));
        }
        rotate.SetOnComplete(std::move(completedAction));
    } else {
        move.SetOnComplete(std::move(completedAction));
    }
}

// The trigger is recorded and traced even without an animator, so LastTrigger tells what was asked
// for, not what was played.
void SMSMoneyBehaviour::Fire(const char* trigger) {
    _lastTrigger = trigger;
    if (_links.Anim != nullptr) {
        _links.Anim->SetTrigger(trigger);
    }
    Ctx().Trace().Write("AnimatorTrigger", {{"object", Owner().Name}, {"trigger", trigger}});
}

void SMSMoneyBehaviour::SetColliderEnabled(bool enabled) {
    if (_links.Collider != nullptr) {
        _links.Collider->SetEnabled(enabled);
    }
}

} // namespace GameMechBehaviours::GameItems
