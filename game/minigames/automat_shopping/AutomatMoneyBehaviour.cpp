/*
 * Moves one banknote between its pile, the finger and the machine. Pointer handlers only set a
 * target point, and Update eases the note towards it, both while dragging and on the way back.
 * Touching the machine's trigger clears _controlEnabled, which hands the movement from Update to a
 * chain of tweens. SetData has to run before a note can be dragged, because it records the resting
 * point, looks up the slot points and turns control on. The events are static, so a listener hears
 * them from whichever note raised them.
 */
#include "game/minigames/automat_shopping/AutomatMoneyBehaviour.h"

#include "engine/app/Context.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/automat_shopping/AutomatShoppingMiniGameManager.h"
#include "game/minigames/framework/InputPositionUtil.h"

namespace GameMechBehaviours::GameItems {

using Manager = AutomatShoppingMiniGame::AutomatShoppingMiniGameManager;

// Static events outlive the notes and their listeners, so subscriptions stay until they are
// cleared here. A new static event needs its own line in this list.
void AutomatMoneyBehaviour::ClearEvents() {
    moneyPlacedToMachine.Clear();
    MoneyReleased.Clear();
    MoneyRaised.Clear();
    FirstInput.Clear();
}

// Tweens are cancelled before anything else, also for a note about to be hidden; a slide still
// running would go on moving the note after the reset and then switch it off.
void AutomatMoneyBehaviour::SetData(std::optional<PriceType> price, Side side) {
    CancelTweens();
    if (!price) {
        Owner().SetActive(false);
        return;
    }
    // Two switches work together: the disabled component ignores pointer and trigger, while
    // _controlEnabled, set in Initialize, is already on. SetControllerActive is then enough to
    // make the note playable.
    SetEnabled(false);
    _priceType = *price;
    _side = side;
    // Back on its place first, so a note reused after an insertion or a
    // drag records its resting point, not where the finger left it.
    GetTransform().SetLocalPosition(Engine::Vectors::Zero);
    // Undoes the turn towards the slot that an earlier insertion made.
    GetTransform().SetLocalEulerAngles(_initialMoneyRotation);
    velocity = Engine::Vec3(0.0f);
    // Read in world space after the local reset above. The target gets the same value, so Update
    // has no distance to cover until the finger picks the note up.
    _initialMoneyPosition = GetTransform().Position();
    _targetMovementPosition = _initialMoneyPosition;
    Owner().SetActive(true);
    Initialize();
}

void AutomatMoneyBehaviour::Initialize() {
    // Dropping changes only the target; Update then flies the note home with the same easing as a
    // drag.
    _dropAction = [this] {
        _moveCallback = nullptr;
        _targetMovementPosition = _initialMoneyPosition;
    };
    _moveCallback = nullptr;
    // The slot points are looked up again on each reset and are not owned here. Either may be
    // null, which InsertIntoMachine handles.
    _machineInsertTransform = Manager::InsertMoneyInitialTransform();
    _machineInsertEndTransform = Manager::InsertMoneyEndTransform();
    _smoothDampTime = 0.1f;
    _controlEnabled = true;
}

// Control goes off when the slot is touched and the object goes inactive when the slide ends, so
// the two conditions together bracket the insertion.
bool AutomatMoneyBehaviour::IsInserting() const { return !_controlEnabled && Owner().ActiveSelf(); }

void AutomatMoneyBehaviour::CancelTweens() {
    _insertingMoneyTween.Cancel(false);
    _rotateTween.Cancel(false);
    _mouthTween.Cancel(false);
}

void AutomatMoneyBehaviour::OnDisable() {
    // A note switched off mid-drag starts still when it is switched on again.
    velocity = Engine::Vec3(0.0f);
}

Engine::Vec3 AutomatMoneyBehaviour::PointerOnPlane(const Engine::PointerEvent& event) const {
    if (const Engine::Camera* camera = Manager::Camera()) {
        return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionY);
    }
    // Without a camera the target stays as it was, so the note does not jump.
    return _targetMovementPosition;
}

void AutomatMoneyBehaviour::Update() {
    // During an insertion the tweens own the position, and easing towards the old target would
    // pull against them.
    if (!_controlEnabled) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), _targetMovementPosition, velocity,
                                                       _smoothDampTime, Ctx().GetTime().DeltaTime()));
    if (_moveCallback && glm::distance(transform.Position(), _targetMovementPosition) < ArrivalDistance) {
        auto callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

void AutomatMoneyBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    if (!Enabled() || !_controlEnabled) {
        return;
    }
    MoneyRaised.Raise();
    _targetMovementPosition = PointerOnPlane(event);
}

void AutomatMoneyBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!Enabled() || !_controlEnabled) {
        return;
    }
    // Raised for each drag event the note accepts, so listeners hear it repeatedly within one
    // drag.
    FirstInput.Raise();
    _targetMovementPosition = PointerOnPlane(event);
}

void AutomatMoneyBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!Enabled()) {
        return;
    }
    // Raised even when control is off. A finger lifted after the machine took the note therefore
    // follows the MoneyReleased already raised by InsertIntoMachine, and listeners must cope with
    // both. Only the flight home depends on control.
    MoneyReleased.Raise();
    if (_controlEnabled && _dropAction) {
        _dropAction();
    }
}

void AutomatMoneyBehaviour::OnTriggerEnter(Engine::Collider& other) {
    // The control check lets a note pay once: InsertIntoMachine turns control off, so further
    // trigger contacts during the slide are ignored.
    if (!Enabled() || !_controlEnabled || !other.Owner().CompareTag(MachineTag)) {
        return;
    }
    InsertIntoMachine();
}

void AutomatMoneyBehaviour::InsertIntoMachine() {
    MoneyReleased.Raise();
    _controlEnabled = false;
    velocity = Engine::Vec3(0.0f);
    if (_machineInsertTransform == nullptr || _machineInsertEndTransform == nullptr) {
        // Without the slot points the note still counts, straight away.
        Ctx().GetLog().Warning("AutomatMoneyBehaviour: the machine's slot points are missing");
        moneyPlacedToMachine.Raise(_priceType, _side);
        Owner().SetActive(false);
        return;
    }
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    _rotateTween = Utilities::TweenWrapper(
        tweens, tweens.Rotate(Owner(), _machineInsertTransform->GetTransform().EulerAngles(), 0.15f), &Owner());
    Engine::TweenHandle toMouth = tweens.Move(Owner(), _machineInsertTransform->GetTransform().Position(), 0.13f);
    // The tweens move this object and die with it, so they may hold this.
    toMouth.SetOnComplete([this] {
        // The note counts on reaching the mouth, 0.13 seconds after the touch, while the slide
        // inside takes another 0.75 seconds. Listeners thus run while the note is still visible
        // and IsInserting is true.
        moneyPlacedToMachine.Raise(_priceType, _side);
        Managers::VibrationManager::TriggerVibrationForSeconds(Haptics::HapticTypes::MediumImpact, 0.75f, 1.0f, false);
        Engine::TweenScheduler& scheduler = Ctx().Tweens();
        Engine::TweenHandle inside = scheduler.Move(Owner(), _machineInsertEndTransform->GetTransform().Position(), 0.75f);
        inside.SetOnComplete([this] {
            // Hidden first and moved afterwards, so the return to the pile is not seen.
            Owner().SetActive(false);
            GetTransform().SetPosition(_initialMoneyPosition);
        });
        // This second leg exists only once the first has completed, which is why CancelTweens
        // covers _mouthTween as well: a surviving first leg would start a new slide.
        _insertingMoneyTween = Utilities::TweenWrapper(scheduler, inside, &Owner());
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::MediumImpact, false);
        _smoothDampTime = 0.12f;
    });
    _mouthTween = Utilities::TweenWrapper(tweens, toMouth, &Owner());
}

} // namespace GameMechBehaviours::GameItems
