/*
 * Decides how a single throw ends and tells the controller. Launch arms the bundle; after that
 * either the first trigger contact or the timeout in Update picks the outcome, and Settle makes it
 * ready again. A contact counts only while _inFlight is set and triggered is not. The triggered
 * flag stays up through the hiding or sinking delay, so nothing can decide the same throw twice
 * before Settle clears it.
 */
#include "game/minigames/throw_bulk_to_shredder/BulkThrowed.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/throw_bulk_to_shredder/BulkContainer.h"
#include "game/minigames/throw_bulk_to_shredder/ParabolaController.h"
#include "game/minigames/throw_bulk_to_shredder/ShredTrigger.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderController.h"

namespace ThrowBulk {
namespace {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// The action is taken by value, so it lives in the coroutine's frame for the whole wait even
// though callers pass temporary lambdas.
template <typename Action>
Engine::Routine After(float seconds, Action action) {
    co_await Engine::Wait::Seconds{seconds};
    action();
}

} // namespace

void BulkThrowed::Launch() {
    Managers::SoundManager::Play(Managers::Sounds::Throw);
    _inFlight = true;
    _sinceLanding = 0.0f;
    if (Engine::GameObject* model = _links.BulkModel) {
        // Tweens left on the model go first; one still running would write over the pose set
        // below.
        Ctx().Tweens().CancelOwner(model->Id());
        model->GetTransform().SetLocalEulerAngles(_links.IdleRotation);
        model->GetTransform().SetLocalScale(Engine::Vec3(1.0f));
        model->SetActive(true);
        Ctx().Tweens().RotateLocal(*model, _links.ThrowedRotation, 0.3f);
    }
}

void BulkThrowed::Update() {
    // The grace period starts only once the arc has ended both its frame and its physics flight.
    // Without a parabola this timeout never runs.
    if (!_inFlight || triggered || _links.Parabola == nullptr || _links.Parabola->IsFlying()) {
        return;
    }
    // Frame times add up: at 0.04 s a frame the total is 0.12 after three frames and 0.16 after
    // four, so the fourth declares the miss.
    _sinceLanding += Ctx().GetTime().DeltaTime();
    if (_sinceLanding >= NoContactGrace) {
        // Nothing caught it: a wasted throw, and the next one may come.
        triggered = true;
        OnMiss(false);
    }
}

void BulkThrowed::OnTriggerEnter(Engine::Collider& other) {
    if (triggered || !_inFlight) {
        return;
    }
    // Raised before any handler runs, so a second collider touched in the same step is ignored. An
    // object carrying both markers counts as a miss, since that one is tested first.
    triggered = true;
    if (other.GetComponent<BulkContainer>() != nullptr) {
        OnMiss(true);
    } else if (auto* shredder = other.GetComponent<ShredTrigger>()) {
        OnShredded(*shredder);
    } else {
        // Something that is neither: the throw is not counted.
        _inFlight = false;
        if (_links.Parabola != nullptr) {
            _links.Parabola->StopFollow();
        }
        Settle(true);
    }
}

// Shared by a contact with a miss area, which vibrates, and by the timeout, which doesn't.
void BulkThrowed::OnMiss(bool playHaptic) {
    _inFlight = false;
    if (playHaptic) {
        VibrationManager::Vibrate(HapticTypes::Failure, false);
    }
    if (_links.Parabola != nullptr) {
        _links.Parabola->StopFollow();
    }
    if (_links.Controller != nullptr) {
        _links.Controller->SetFail();
    }
    if (_links.BulkAnimator != nullptr) {
        _links.BulkAnimator->SetTrigger("Disappear");
    }
    animPlaying = true;
    StartRoutine(After(MissHideDelay, [this] { Settle(true); }));
}

void BulkThrowed::OnShredded(Engine::Component& trigger) {
    _inFlight = false;
    // The cast is unchecked, so callers must pass a ShredTrigger, as OnTriggerEnter does after
    // looking one up.
    auto& shred = static_cast<ShredTrigger&>(trigger);
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, ShredHapticSeconds, 1.0f, false);
    if (_links.Parabola != nullptr) {
        // The arc stops before the sink tweens begin, so it doesn't go on setting positions while
        // they run.
        _links.Parabola->StopFollow();
    }
    if (_links.Controller != nullptr) {
        _links.Controller->SetScore();
    }
    if (shred.moneyShreddedPos != nullptr) {
        Ctx().Tweens().Move(Owner(), shred.moneyShreddedPos->GetTransform().Position(), ShredSinkSeconds);
        Ctx().Tweens().Rotate(Owner(), shred.moneyShreddedPos->GetTransform().EulerAngles(), ShredSinkSeconds);
    }
    animPlaying = true;
    // Two waits in a row: 0.3 s of sinking, then the model hides and the shredder plays, then 0.2
    // s more until Settle, so the next throw is allowed about 0.5 s after contact. The trigger is
    // held by reference and must outlive the first wait.
    StartRoutine(After(ShredSinkSeconds, [this, &shred] {
        if (_links.BulkModel != nullptr) {
            _links.BulkModel->SetActive(false);
        }
        shred.ShredAnim();
        StartRoutine(After(ShredAllowDelay, [this] { Settle(true); }));
    }));
}

void BulkThrowed::Settle(bool allowThrow) {
    animPlaying = false;
    if (_links.BulkModel != nullptr) {
        _links.BulkModel->SetActive(false);
    }
    // Cancelled before the rotation is reset, or an unfinished sink tween could turn the object
    // again.
    Ctx().Tweens().CancelOwner(Owner().Id());
    GetTransform().SetEulerAngles(Engine::Vec3(0.0f));
    triggered = false;
    // Comes last, so the bundle is already hidden and rearmed when the controller allows another
    // throw.
    if (allowThrow && _links.Controller != nullptr) {
        _links.Controller->AllowNextThrow();
    }
}

} // namespace ThrowBulk
