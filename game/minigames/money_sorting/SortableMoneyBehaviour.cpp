/*
 * Takes one banknote through its drag. SetData dresses it and leaves it disabled; once it is
 * enabled, drag events compare its position with the three piles and its own start, and store the
 * nearest as the drop action. Releasing it uses that action: the note goes back, or flies to the
 * pile and on arrival reports a correct or wrong match. The movement itself is left to _note, and
 * results travel through static events shared by all notes.
 */
#include "game/minigames/money_sorting/SortableMoneyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameDataManager.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"
#include "sdk/haptics/HapticsLibrary.h"

#include <glm/geometric.hpp>

namespace SortingMoneyMiniGame {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// The events are static, so one call clears them for all notes at once.
void SortableMoneyBehaviour::ClearEvents() {
    MoneyMovedToWrongStack.Clear();
    MoneyMovedToCorrectStack.Clear();
    MoneyRaisedAStack.Clear();
    FirstInput.Clear();
}

void SortableMoneyBehaviour::SetLinks(const Links& links) {
    _fiftyPriceSkin = links.Skins[0];
    _oneHundredPriceSkin = links.Skins[1];
    _twoHundredPriceSkin = links.Skins[2];
    _fiveHundredPriceSkin = links.Skins[3];
    _thousandPriceSkin = links.Skins[4];
    _animator = links.Animator;
}

void SortableMoneyBehaviour::Awake() {
    PlayerInputBase::Awake();
    _note.Rest(GetTransform());
    // A note released before a drag has chosen a place goes back to its start.
    _note.SetDropAction([this] { BackToStart(); });
}

void SortableMoneyBehaviour::Start() { PlayerInputBase::Start(); }

// The arrival callback given to FlyTo captures this, so a flight must not outlive the component.
void SortableMoneyBehaviour::OnDestroy() { _note.Cancel(Ctx()); }

void SortableMoneyBehaviour::SetData(std::optional<PriceTypes> type) {
    if (!type.has_value()) {
        Owner().SetActive(false);
        return;
    }
    // An enum class can hold other ints too, so a value such as 150 cast to PriceTypes is caught
    // here; in the switch it would match no case and leave the note without a look.
    if (!PriceFromValue(static_cast<int>(*type)).has_value()) {
        Ctx().GetLog().Error("SortableMoneyBehaviour.SetData() --> price type out of range!");
        Owner().SetActive(false);
        return;
    }
    Engine::GameObject* shown = nullptr;
    switch (*type) {
    case PriceTypes::Price_50:
        shown = _fiftyPriceSkin;
        break;
    case PriceTypes::Price_100:
        shown = _oneHundredPriceSkin;
        break;
    case PriceTypes::Price_200:
        shown = _twoHundredPriceSkin;
        break;
    case PriceTypes::Price_500:
        shown = _fiveHundredPriceSkin;
        break;
    case PriceTypes::Price_1000:
        shown = _thousandPriceSkin;
        break;
    }
    SetEnabled(false);
    // Replaces a pile chosen in an earlier drag, which a release would otherwise still use.
    _note.SetDropAction([this] { BackToStart(); });
    _priceType = *type;
    for (Engine::GameObject* skin :
         {_fiftyPriceSkin, _oneHundredPriceSkin, _twoHundredPriceSkin, _fiveHundredPriceSkin, _thousandPriceSkin}) {
        if (skin != nullptr) {
            skin->SetActive(skin == shown);
        }
    }
    _note.Deal(GetTransform(), velocity);
    if (_animator != nullptr) {
        _animator->SetTrigger("Idle");
    }
    // Activated last, so the note appears with its look and place already set.
    Owner().SetActive(true);
}

void SortableMoneyBehaviour::MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved) {
    _note.MoveToPosition(target, std::move(onMoved));
}

bool SortableMoneyBehaviour::TakesInput() const {
    // A waiting note is disabled; a note on its way to a pile is decided.
    // Neither may be picked up again.
    return Enabled() && Owner().ActiveInHierarchy() && !_note.IsFlying();
}

void SortableMoneyBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    _note.Aim(event, MoneySortMiniGameManager::Camera());
    VibrationManager::Vibrate(HapticTypes::LightImpact, false);
}

void SortableMoneyBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    // Raised on each accepted drag event, so a listener has to cope with repeats.
    FirstInput.Raise();
    ChooseNearestPlace();
    _note.Aim(event, MoneySortMiniGameManager::Camera());
}

void SortableMoneyBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!TakesInput()) {
        return;
    }
    // Default tells listeners that no pile is targeted any more. The drop action was stored during
    // the drag, so Drop still follows the place chosen there.
    MoneyRaisedAStack.Raise(StackLocation::Default);
    _note.Drop();
}

// The strictly nearest place wins: distances of 1 to left, 2 to mid, 3.5 to right and 3 to the
// start choose left. With left and mid both at 1 and the others farther, no branch matches. If a
// pile is missing, nothing is raised and the earlier choice stays.
void SortableMoneyBehaviour::ChooseNearestPlace() {
    SortingMoneyStackBehaviour* left = MoneySortMiniGameManager::LeftStack();
    SortingMoneyStackBehaviour* mid = MoneySortMiniGameManager::MidStack();
    SortingMoneyStackBehaviour* right = MoneySortMiniGameManager::RightStack();
    if (left == nullptr || mid == nullptr || right == nullptr) {
        return;
    }
    const Engine::Vec3 here = GetTransform().Position();
    distanceToLeft = glm::distance(here, left->GetTransform().Position());
    distanceToMid = glm::distance(here, mid->GetTransform().Position());
    distanceToRight = glm::distance(here, right->GetTransform().Position());
    distanceToDefault = glm::distance(here, _note.InitialMoneyPosition());
    const float dL = distanceToLeft;
    const float dM = distanceToMid;
    const float dR = distanceToRight;
    const float dD = distanceToDefault;

    if (dD < dL && dD < dM && dD < dR) {
        MoneyRaisedAStack.Raise(StackLocation::Default);
        _note.SetDropAction([this] { BackToStart(); });
    } else if (dD > dL && dL < dM && dL < dR) {
        MoneyRaisedAStack.Raise(StackLocation::Left);
        _note.SetDropAction([this, left] { ToPile(left); });
    } else if (dD > dR && dM > dR && dL > dR) {
        MoneyRaisedAStack.Raise(StackLocation::Right);
        _note.SetDropAction([this, right] { ToPile(right); });
    } else if (dD > dM && dL > dM && dM < dR) {
        MoneyRaisedAStack.Raise(StackLocation::Mid);
        _note.SetDropAction([this, mid] { ToPile(mid); });
    }
    // Otherwise two places tie: the previous choice stands.
}

void SortableMoneyBehaviour::BackToStart() { _note.GoBack(_note.InitialMoneyPosition()); }

void SortableMoneyBehaviour::ToPile(SortingMoneyStackBehaviour* pile) {
    if (pile == nullptr || pile->AnimationStartPoint() == nullptr) {
        Ctx().GetLog().Warning("SortableMoneyBehaviour.ToPile() --> pile has no landing point!");
        BackToStart();
        return;
    }
    // Called at take-off, so the pile's clip is triggered before the note arrives.
    pile->AddMoney();
    // The library is called directly here, so the player's vibration setting is checked first.
    if (Managers::GameDataManager::IsVibrateEnabled()) {
        if (Haptics::HapticsLibrary* haptics = VibrationManager::Library()) {
            haptics->Play(HapticTypes::MediumImpact);
        }
    }
    // Copied now, so the arrival callback does not need the pile.
    const PriceTypes areaType = pile->AreaType();
    _note.FlyTo(Ctx(), Owner(), *pile->AnimationStartPoint(), [this, areaType] {
        // Disabled before the event is raised, so handlers find a note that no longer takes input.
        // A 100 note on a 200 pile raises MoneyMovedToWrongStack.
        SetEnabled(false);
        if (_priceType == areaType) {
            MoneyMovedToCorrectStack.Raise();
        } else {
            MoneyMovedToWrongStack.Raise();
        }
    });
}

void SortableMoneyBehaviour::Update() { _note.Follow(Ctx(), GetTransform(), velocity); }

} // namespace SortingMoneyMiniGame
