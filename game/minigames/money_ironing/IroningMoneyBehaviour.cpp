/*
 * Carries one banknote from the deck to the ironing board and on to the pile. Initialize deals it
 * with input and painting off, MoveMoneyToMidPoint tweens it to the board, and the end of the turn
 * switches both on. From then on Update lets the note follow its target, which dragging changes. A
 * release picks the nearer of board and pile as the drop action, and landing on the pile raises
 * MoneyMovedToStack.
 */
#include "game/minigames/money_ironing/IroningMoneyBehaviour.h"

#include "engine/app/Context.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"

#include <glm/geometric.hpp>

namespace GameMechBehaviours::GameItems {

using IroningMoneyMiniGame::IroningMoneyMiniGameManager;

void IroningMoneyBehaviour::Awake() {
    PlayerInputBase::Awake();
    _note.Rest(GetTransform());
}

void IroningMoneyBehaviour::OnDestroy() {
    // An id of 0 means no tween was started. The others are cancelled because the completion
    // callback holds this and must not run once the note is gone.
    for (Engine::TweenId id : {_move, _rotation}) {
        if (id != 0) {
            Ctx().Tweens().Cancel(id);
        }
    }
    _note.Cancel(Ctx());
}

// The flat mesh being shown is itself the state, so there is no separate flag to keep in step.
// Without a flat mesh the note never counts as flat.
bool IroningMoneyBehaviour::IsFlat() const { return flatMoney != nullptr && flatMoney->ActiveSelf(); }

void IroningMoneyBehaviour::Initialize() {
    _note.SetDropAction([this] { BackToBoard(); });
    // Keeps input and Update's following off until the note has reached the board.
    _controlEnabled = false;
    _note.Deal(GetTransform(), velocity);
    // Dealt where the deck stands now: the note comes back here.
    _note.SetStart(GetTransform().Position());
    // Wipes the paint of an earlier round, then keeps the surface off until the note lies on the
    // board.
    if (_paintable != nullptr) {
        _paintable->Reset();
        _paintable->SetEnabled(false);
    }
    _moneyIroningPoint = IroningMoneyMiniGameManager::MoneyIroningPoint();
    IroningMoneyMiniGame::IroningMoneyStackBehaviour* stack = IroningMoneyMiniGameManager::MoneyStack();
    _moneyStackPoint = stack != nullptr ? &stack->Owner() : nullptr;
    if (wrinkledMoney != nullptr) {
        wrinkledMoney->SetActive(true);
    }
    if (flatMoney != nullptr) {
        flatMoney->SetActive(false);
    }
    // ToPile disables the component on landing, so a note dealt again has to be switched back on.
    SetEnabled(true);
    Owner().SetActive(true);
}

void IroningMoneyBehaviour::MoveMoneyToMidPoint() {
    if (_moneyIroningPoint == nullptr) {
        Ctx().GetLog().Error("IroningMoneyBehaviour.MoveMoneyToMidPoint() --> there is no ironing point!");
        return;
    }
    Engine::Transform& point = _moneyIroningPoint->GetTransform();
    // Move and turn are separate tweens with their own delays; the turn's completion is what
    // unlocks the note.
    _move = Ctx().Tweens().Move(Owner(), point.Position(), ToBoardDuration).SetDelay(ToBoardDelay).Id();
    _rotation = Ctx().Tweens()
                    .Rotate(Owner(), point.EulerAngles(), ToBoardDuration)
                    .SetDelay(ToBoardRotationDelay)
                    .SetOnComplete([this] {
                        // The board point becomes the note's target before control is enabled, so
                        // the first Follow does not draw it toward an older target such as the
                        // deck.
                        _note.GoBack(_moneyIroningPoint->GetTransform().Position());
                        _controlEnabled = true;
                        if (_paintable != nullptr) {
                            _paintable->SetEnabled(true);
                        }
                    })
                    .Id();
}

void IroningMoneyBehaviour::MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved) {
    _note.MoveToPosition(target, std::move(onMoved));
}

bool IroningMoneyBehaviour::TakesInput() const {
    // Control stays enabled during the flight to the pile, so the flying check is what keeps the
    // finger from grabbing the note on its way.
    return _controlEnabled && !_note.IsFlying() && Owner().ActiveInHierarchy();
}

void IroningMoneyBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    _note.Aim(event, IroningMoneyMiniGameManager::Camera());
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
}

void IroningMoneyBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    _note.Aim(event, IroningMoneyMiniGameManager::Camera());
}

void IroningMoneyBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!TakesInput()) {
        return;
    }
    const Engine::Vec3 here = GetTransform().Position();
    // With the pile 1.2 away and the board 1.5, the note goes to the pile. A tie, or either point
    // missing, sends it back to the board.
    const bool nearerToPile =
        _moneyStackPoint != nullptr && _moneyIroningPoint != nullptr &&
        glm::distance(here, _moneyStackPoint->GetTransform().Position()) <
            glm::distance(here, _moneyIroningPoint->GetTransform().Position());
    if (nearerToPile) {
        _note.SetDropAction([this] { ToPile(); });
    } else {
        _note.SetDropAction([this] { BackToBoard(); });
    }
    // Drop comes after the choice above, since it relies on the action set there.
    _note.Drop();
}

void IroningMoneyBehaviour::BackToBoard() {
    // Without an ironing point the note is given its own current target again.
    _note.GoBack(_moneyIroningPoint != nullptr ? _moneyIroningPoint->GetTransform().Position() : _note.Target());
}

void IroningMoneyBehaviour::ToPile() {
    IroningMoneyMiniGame::IroningMoneyStackBehaviour* stack = IroningMoneyMiniGameManager::MoneyStack();
    // Checked before AddMoney, so the pile is not told of a note that has nowhere to land and
    // returns to the board.
    if (stack == nullptr || stack->AnimationStartPoint() == nullptr) {
        Ctx().GetLog().Warning("IroningMoneyBehaviour.ToPile() --> pile has no landing point!");
        BackToBoard();
        return;
    }
    // Decided: the note takes no more input nor paint on its way.
    if (_paintable != nullptr) {
        _paintable->SetEnabled(false);
    }
    // The pile is told when the flight starts; listeners of MoneyMovedToStack hear of the note
    // only once it has landed.
    stack->AddMoney();
    _note.FlyTo(Ctx(), Owner(), *stack->AnimationStartPoint(), [this] {
        // Disabled before the event is raised, so a listener that deals this note again at once
        // finds it still enabled afterwards.
        SetEnabled(false);
        MoneyMovedToStack.Raise();
    });
}

void IroningMoneyBehaviour::Update() {
    // Until control is on, the tweens alone move the note; following at the same time would pull
    // against them.
    if (!_controlEnabled) {
        return;
    }
    _note.Follow(Ctx(), GetTransform(), velocity);
}

} // namespace GameMechBehaviours::GameItems
