/*
 * Takes one note from deck to board to pile. Two movers share its position in turn: tweens carry
 * it to the board while control is off, then Update damps it toward a target that dragging,
 * dropping or the flight to the pile sets. Arrival at the pile fires a one-shot callback that
 * raises MoneyMovedToStack, on which the manager judges the note and sends the next. Initialize
 * must come before MoveMoneyToMidPoint, since it looks up the board point.
 */
#include "game/minigames/money_ironing/IroningMoneyBehaviour.h"

#include "engine/app/Context.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/InputPositionUtil.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"

#include <glm/geometric.hpp>

namespace GameMechBehaviours::GameItems {

using IroningMoneyMiniGame::IroningMoneyMiniGameManager;

void IroningMoneyBehaviour::Awake() {
    PlayerInputBase::Awake();
    _initialMoneyRotation = GetTransform().LocalEulerAngles();
    _initialMoneyPosition = GetTransform().Position();
    _targetMovementPosition = _initialMoneyPosition;
    _awoken = true;
}

// The tweens act on this object, and the rotation's completion captures this, so neither may
// outlive the note.
void IroningMoneyBehaviour::OnDestroy() {
    for (Engine::TweenId id : {_move, _rotation}) {
        if (id != 0) {
            Ctx().Tweens().Cancel(id);
        }
    }
}

// The flat mesh itself holds the state: Initialize hides it and the manager shows it once the note
// is ironed.
bool IroningMoneyBehaviour::IsFlat() const { return flatMoney != nullptr && flatMoney->ActiveSelf(); }

// Also resets a note that an earlier level has used: control, flight, callbacks, damping speed,
// paint and meshes all go back to the start.
void IroningMoneyBehaviour::Initialize() {
    _dropAction = [this] { BackToBoard(); };
    _controlEnabled = false;
    _flying = false;
    _landingPoint = nullptr;
    _moveCallback = nullptr;
    _smoothDampTime = DragSmoothTime;
    velocity = Engine::Vec3(0.0f);
    // The local position is zeroed before the world position is read, so the deck place and the
    // drag plane come from the parent's current position. A deck at height 1.0 gives a plane at
    // 1.85.
    GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    GetTransform().SetLocalEulerAngles(_initialMoneyRotation);
    _initialMoneyPosition = GetTransform().Position();
    _positionY = _initialMoneyPosition.y + POSITION_Y_OFFSET;
    if (_paintable != nullptr) {
        _paintable->Reset();
        // Paint stays off until the note lies on the board, so an iron held over the deck leaves
        // no trace.
        _paintable->SetEnabled(false);
    }
    _moneyIroningPoint = IroningMoneyMiniGameManager::MoneyIroningPoint();
    IroningMoneyMiniGame::IroningMoneyStackBehaviour* stack = IroningMoneyMiniGameManager::MoneyStack();
    _moneyStackPoint = stack != nullptr ? &stack->Owner() : nullptr;
    _targetMovementPosition = _initialMoneyPosition;
    if (wrinkledMoney != nullptr) {
        wrinkledMoney->SetActive(true);
    }
    if (flatMoney != nullptr) {
        flatMoney->SetActive(false);
    }
    SetEnabled(true);
    Owner().SetActive(true);
}

void IroningMoneyBehaviour::MoveMoneyToMidPoint() {
    if (_moneyIroningPoint == nullptr) {
        Ctx().GetLog().Error("IroningMoneyBehaviour.MoveMoneyToMidPoint() --> there is no ironing point!");
        return;
    }
    Engine::Transform& point = _moneyIroningPoint->GetTransform();
    // The move runs from 0.25 to 0.45 and the turn from 0.5 to 0.7, so the turn ends last. That is
    // why control is opened by the turn's completion and not by the move's.
    _move = Ctx().Tweens().Move(Owner(), point.Position(), ToBoardDuration).SetDelay(ToBoardDelay).Id();
    _rotation = Ctx().Tweens()
                    .Rotate(Owner(), point.EulerAngles(), ToBoardDuration)
                    .SetDelay(ToBoardRotationDelay)
                    .SetOnComplete([this] {
                        // The target still points at the deck. It must be set to the board before
                        // control goes on, or Update would draw the note back.
                        _targetMovementPosition = _moneyIroningPoint->GetTransform().Position();
                        _controlEnabled = true;
                        if (_paintable != nullptr) {
                            _paintable->SetEnabled(true);
                        }
                    })
                    .Id();
}

// Only sets the goal; Update does the moving and calls onMoved once on arrival. A later call
// replaces a callback that is still waiting.
void IroningMoneyBehaviour::MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved) {
    _targetMovementPosition = target;
    _moveCallback = std::move(onMoved);
}

// Shared gate of the three pointer handlers. It closes as soon as the flight to the pile begins,
// so a late drag can't turn the note away.
bool IroningMoneyBehaviour::TakesInput() const { return _controlEnabled && !_flying && Owner().ActiveInHierarchy(); }

Engine::Vec3 IroningMoneyBehaviour::PointerOnPlane(const Engine::PointerEvent& event) const {
    const Engine::Camera* camera = IroningMoneyMiniGameManager::Camera();
    // Without a camera the present target is returned, so the note stays on its course.
    if (camera == nullptr) {
        return _targetMovementPosition;
    }
    return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionY);
}

void IroningMoneyBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    _targetMovementPosition = PointerOnPlane(event);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
}

void IroningMoneyBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    _targetMovementPosition = PointerOnPlane(event);
}

void IroningMoneyBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!TakesInput()) {
        return;
    }
    const Engine::Vec3 here = GetTransform().Position();
    // The nearer place wins, measured in full 3D: 0.4 from the pile and 0.6 from the board goes to
    // the pile. Equal distances, or a missing point, send the note back to the board.
    const bool nearerToPile =
        _moneyStackPoint != nullptr && _moneyIroningPoint != nullptr &&
        glm::distance(here, _moneyStackPoint->GetTransform().Position()) <
            glm::distance(here, _moneyIroningPoint->GetTransform().Position());
    if (nearerToPile) {
        _dropAction = [this] { ToPile(); };
    } else {
        _dropAction = [this] { BackToBoard(); };
    }
    auto action = _dropAction;
    action();
}

void IroningMoneyBehaviour::BackToBoard() {
    _moveCallback = nullptr;
    if (_moneyIroningPoint != nullptr) {
        _targetMovementPosition = _moneyIroningPoint->GetTransform().Position();
    }
}

void IroningMoneyBehaviour::ToPile() {
    IroningMoneyMiniGame::IroningMoneyStackBehaviour* stack = IroningMoneyMiniGameManager::MoneyStack();
    if (stack == nullptr || stack->AnimationStartPoint() == nullptr) {
        Ctx().GetLog().Warning("IroningMoneyBehaviour.ToPile() --> pile has no landing point!");
        BackToBoard();
        return;
    }
    // Decided: the note takes no more input nor paint on its way.
    _flying = true;
    if (_paintable != nullptr) {
        _paintable->SetEnabled(false);
    }
    // The pile is told of the note at takeoff, before its landing point is read; the manager hears
    // of it only on arrival.
    stack->AddMoney();
    _smoothDampTime = FlySmoothTime;
    _landingPoint = stack->AnimationStartPoint();
    _rotation = Ctx().Tweens().Rotate(Owner(), _landingPoint->GetTransform().EulerAngles(), 0.1f).Id();
    // The event is raised before the note's object is switched off, so the manager has already
    // counted this note and started the next one when the object goes inactive.
    MoveToPosition(_landingPoint->GetTransform().Position(), [this] {
        SetEnabled(false);
        MoneyMovedToStack.Raise();
        _smoothDampTime = DragSmoothTime;
        Owner().SetActive(false);
    });
}

void IroningMoneyBehaviour::Update() {
    if (!_controlEnabled) {
        return;
    }
    // The landing point is read again each frame, so the note still meets it if the pile moves
    // during the flight.
    if (_flying && _landingPoint != nullptr) {
        _targetMovementPosition = _landingPoint->GetTransform().Position();
    }
    const float dt = Ctx().GetTime().DeltaTime();
    GetTransform().SetPosition(
        Engine::MathUtil::SmoothDamp(GetTransform().Position(), _targetMovementPosition, velocity, _smoothDampTime, dt));
    if (_moveCallback && glm::distance(GetTransform().Position(), _targetMovementPosition) < ArrivalDistance) {
        // The callback is moved out and the member cleared before the call, so it fires once and
        // may itself set a new move without having it wiped.
        auto callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

} // namespace GameMechBehaviours::GameItems
