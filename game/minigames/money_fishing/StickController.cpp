/*
 * Steers a rod toward a smoothed aim point and runs the catching and dropping of one note at a
 * time. Dragging and releasing set the aim's x and z, while the tween routines set its y, so a
 * lift can go on during a drag without either undoing the other. Update then moves the rod toward
 * that shared aim. A catch passes from the trigger through TryCatch and SetCatchedFish to the
 * lift, and the note's Dropped event ends it. Initialize has to run first, since it enables
 * control and takes the heights from where the rod stands.
 */
#include "game/minigames/money_fishing/StickController.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/ScreenToWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/CollisionDetector.h"
#include "game/minigames/money_fishing/CommonFishMoneyBehaviour.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void StickController::Initialize() {
    _smoothDampTime = SmoothDampTime;
    _controlEnabled = true;
    const Engine::Vec3 position = GetTransform().Position();
    // The aim starts on the rod itself, so it stays put until a drag or a lift moves the aim. With
    // the rod at y = 2, a catch lifts it to 3 and the drag plane lies at 2.07.
    _targetMovementPosition = position;
    _initialStickPosition = position;
    _initialBodyPositionY = position.y;
    _fishCatchHeight = position.y + CatchLift;
    _positionYUp = position.y + DragPlaneLift;
    velocity = Engine::Vec3(0.0f);
    // Emptied first, so running Initialize again leaves one entry in the list instead of adding a
    // second.
    _hookSubscriptions.clear();
    if (_links.CollisionDetector != nullptr) {
        _hookSubscriptions.push_back(
            _links.CollisionDetector->TriggerEntered.Subscribe([this](Engine::Collider& other) { TryCatch(other, CatchKind::Entry); }));
    }
    if (_links.Hook != nullptr) {
        _links.Hook->SetActive(true);
    }
    _hookDisabled = false;
    _catchedMoney = nullptr;
}

void StickController::Update() {
    if (!_controlEnabled) {
        return;
    }
    // The velocity is kept from frame to frame, which lets the rod ease on smoothly when the aim
    // changes in mid-move.
    const Engine::Vec3 next = Engine::MathUtil::SmoothDamp(GetTransform().Position(), _targetMovementPosition, velocity,
                                                           _smoothDampTime, Ctx().GetTime().DeltaTime());
    if (_links.EndPointRigidBody != nullptr) {
        _links.EndPointRigidBody->MovePosition(next);
    } else {
        GetTransform().SetPosition(next);
    }
}

void StickController::OnObjectDragged(const Engine::PointerEvent& event) {
    ObjectDragged.Raise();
    if (_links.Camera == nullptr) {
        return;
    }
    const auto point = Engine::ScreenToWorld::OnPlane(*_links.Camera, event.ScreenPosition,
                                                      Engine::Vec3(0.0f, _positionYUp, 0.0f), Engine::Vectors::Up);
    // Only x and z are taken from the hit point; copying its y would pull a lifted rod back down
    // to the drag plane. When the pointer misses the plane the last aim stays.
    if (point) {
        _targetMovementPosition.x = point->x;
        _targetMovementPosition.z = point->z;
    }
}

void StickController::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    Managers::SoundManager::Play(Managers::Sounds::Splash);
    // Notes under the rod on its way home are not caught for HookRestTime. A note already held is
    // not let go here, and its height is left to the tweens.
    _hookDisabled = true;
    _targetMovementPosition.x = _initialStickPosition.x;
    _targetMovementPosition.z = _initialStickPosition.z;
    // A second release starts the rest anew: released at 0 s and again at 0.1 s, the hook wakes at
    // 0.3 s, not at 0.2 s.
    if (_hookRest) {
        StopRoutine(_hookRest);
    }
    _hookRest = StartRoutine(EnableHookLater());
}

Engine::Routine StickController::EnableHookLater() {
    co_await Engine::Wait::Seconds{HookRestTime};
    _hookDisabled = false;
    _hookRest = {};
}

void StickController::TryCatch(Engine::Collider& other, CatchKind kind) {
    // Stay triggers can repeat while the hook lies on a note, so a held note or a resting hook
    // ends the attempt here.
    if (_hookDisabled || _catchedMoney != nullptr) {
        return;
    }
    // The collider may sit on a child of the note, so the search goes up through its parents.
    auto* deck = other.Owner().GetComponentInParent<MagneticDecksBehaviour>();
    if (deck == nullptr || deck->IsCatched || deck->IsCollected || !deck->IsCatchingAllowed()) {
        return;
    }
    SetCatchedFish(deck, kind);
}

void StickController::SetCatchedFish(MagneticDecksBehaviour* decksBehaviour, CatchKind kind) {
    Managers::SoundManager::Play(Managers::Sounds::Catch);
    // Set before the note starts toward the hook, so further triggers are turned away in the
    // meantime. The callback below compares against it to see whether this catch still holds.
    _catchedMoney = decksBehaviour;
    _droppedSubscription = decksBehaviour->Dropped.Subscribe([this] { OnCatchedDropped(); });
    if (_links.HookTip == nullptr) {
        return;
    }
    decksBehaviour->OnFishCatched(*_links.HookTip, [this, decksBehaviour, kind] {
        // The note may have been dropped or the rod let go in the meantime.
        if (_catchedMoney != decksBehaviour || _links.FishJoint == nullptr) {
            return;
        }
        decksBehaviour->AttachToFixedJoint(*_links.FishJoint);
        // A lowering left from the previous drop would write the same aim height as the new lift,
        // so it is stopped first.
        if (_rodDownTween) {
            StopRoutine(_rodDownTween);
            _rodDownTween = {};
        }
        if (_rodUpTween) {
            StopRoutine(_rodUpTween);
        }
        // A fresh touch is up after 0.15 + 0.35 = 0.5 s; a note the rod already lay on after 0.1 +
        // 0.2 = 0.3 s, with a light tap as the lift begins.
        _rodUpTween = kind == CatchKind::Entry ? StartRoutine(TweenAimHeight(0.15f, 0.35f, _fishCatchHeight, false))
                                               : StartRoutine(TweenAimHeight(0.1f, 0.2f, _fishCatchHeight, true));
    });
}

void StickController::OnCatchedDropped() {
    MagneticDecksBehaviour* deck = _catchedMoney;
    _droppedSubscription.Reset();
    if (deck == nullptr) {
        return;
    }
    deck->DeAttach();
    // Frees the hook for the next note; the local pointer keeps this one for the lowering below.
    _catchedMoney = nullptr;
    // The note sinks by as much as the rod stands above its rest height now: rod at 2.8 with rest
    // at 2 gives 0.8. A drop early in the lift therefore lowers it less.
    StartRoutine(LowerFishBody(deck, GetTransform().Position().y - _initialStickPosition.y));
    if (_rodUpTween) {
        StopRoutine(_rodUpTween);
        _rodUpTween = {};
    }
    if (_rodDownTween) {
        StopRoutine(_rodDownTween);
    }
    _rodDownTween = StartRoutine(TweenAimHeight(0.15f, 0.35f, _initialStickPosition.y, false));
}

Engine::Routine StickController::TweenAimHeight(float delay, float duration, float to, bool hapticAtStart) {
    co_await Engine::Wait::Seconds{delay};
    if (hapticAtStart) {
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    }
    // Read after the delay, so the tween starts from the height the aim has by then and does not
    // jump.
    const float from = _targetMovementPosition.y;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Engine::Wait::NextFrame{};
        elapsed += Ctx().GetTime().DeltaTime();
        _targetMovementPosition.y = Engine::MathUtil::Lerp(from, to, elapsed / duration);
    }
    // The last frame can carry elapsed past the duration, so the end height is set exactly.
    _targetMovementPosition.y = to;
}

Engine::Routine StickController::LowerFishBody(MagneticDecksBehaviour* deck, float by) {
    Engine::Transform& note = deck->GetTransform();
    const float from = note.Position().y;
    float elapsed = 0.0f;
    constexpr float Duration = 0.2f;
    while (elapsed < Duration) {
        co_await Engine::Wait::NextFrame{};
        elapsed += Ctx().GetTime().DeltaTime();
        // The position is read afresh each frame and only y is replaced, so sideways movement of
        // the note made elsewhere is kept.
        Engine::Vec3 position = note.Position();
        position.y = Engine::MathUtil::Lerp(from, from - by, elapsed / Duration);
        note.SetPosition(position);
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
