#include "game/minigames/money_sorting/SortableMoneyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameDataManager.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/InputPositionUtil.h"
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"
#include "sdk/haptics/HapticsLibrary.h"

#include <glm/geometric.hpp>

namespace SortingMoneyMiniGame {

using Haptics::HapticTypes;
using Managers::VibrationManager;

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
    _initialMoneyPosition = GetTransform().Position();
    _initialMoneyRotation = GetTransform().LocalEulerAngles();
    _positionY = _initialMoneyPosition.y + POSITION_Y_OFFSET;
    _targetMovementPosition = _initialMoneyPosition;
    _dropAction = [this] { BackToStart(); };
}

void SortableMoneyBehaviour::Start() { PlayerInputBase::Start(); }

void SortableMoneyBehaviour::OnDestroy() {
    if (_rotation != 0) {
        Ctx().Tweens().Cancel(_rotation);
        _rotation = 0;
    }
}

void SortableMoneyBehaviour::SetData(std::optional<PriceTypes> type) {
    if (!type.has_value()) {
        Owner().SetActive(false);
        return;
    }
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
    _flying = false;
    _landingPoint = nullptr;
    _moveCallback = nullptr;
    _dropAction = [this] { BackToStart(); };
    _smoothDampTime = DragSmoothTime;
    velocity = Engine::Vec3(0.0f);
    _targetMovementPosition = _initialMoneyPosition;
    _priceType = *type;
    for (Engine::GameObject* skin :
         {_fiftyPriceSkin, _oneHundredPriceSkin, _twoHundredPriceSkin, _fiveHundredPriceSkin, _thousandPriceSkin}) {
        if (skin != nullptr) {
            skin->SetActive(skin == shown);
        }
    }
    GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    GetTransform().SetLocalEulerAngles(_initialMoneyRotation);
    if (_animator != nullptr) {
        _animator->SetTrigger("Idle");
    }
    Owner().SetActive(true);
}

void SortableMoneyBehaviour::MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved) {
    _targetMovementPosition = target;
    _moveCallback = std::move(onMoved);
}

bool SortableMoneyBehaviour::TakesInput() const {
    // A waiting note is disabled; a note on its way to a pile is decided.
    // Neither may be picked up again.
    return Enabled() && Owner().ActiveInHierarchy() && !_flying;
}

Engine::Vec3 SortableMoneyBehaviour::PointerOnPlane(const Engine::PointerEvent& event) const {
    const Engine::Camera* camera = MoneySortMiniGameManager::Camera();
    if (camera == nullptr) {
        return _targetMovementPosition;
    }
    return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionY);
}

void SortableMoneyBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    _targetMovementPosition = PointerOnPlane(event);
    VibrationManager::Vibrate(HapticTypes::LightImpact, false);
}

void SortableMoneyBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!TakesInput()) {
        return;
    }
    FirstInput.Raise();
    ChooseNearestPlace();
    _targetMovementPosition = PointerOnPlane(event);
}

void SortableMoneyBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!TakesInput()) {
        return;
    }
    MoneyRaisedAStack.Raise(StackLocation::Default);
    if (_dropAction) {
        // The action may replace itself; run a copy.
        auto action = _dropAction;
        action();
    }
}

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
    distanceToDefault = glm::distance(here, _initialMoneyPosition);
    const float dL = distanceToLeft;
    const float dM = distanceToMid;
    const float dR = distanceToRight;
    const float dD = distanceToDefault;

    if (dD < dL && dD < dM && dD < dR) {
        MoneyRaisedAStack.Raise(StackLocation::Default);
        _dropAction = [this] { BackToStart(); };
    } else if (dD > dL && dL < dM && dL < dR) {
        MoneyRaisedAStack.Raise(StackLocation::Left);
        _dropAction = [this, left] { ToPile(left); };
    } else if (dD > dR && dM > dR && dL > dR) {
        MoneyRaisedAStack.Raise(StackLocation::Right);
        _dropAction = [this, right] { ToPile(right); };
    } else if (dD > dM && dL > dM && dM < dR) {
        MoneyRaisedAStack.Raise(StackLocation::Mid);
        _dropAction = [this, mid] { ToPile(mid); };
    }
    // Otherwise two places tie: the previous choice stands.
}

void SortableMoneyBehaviour::BackToStart() {
    _moveCallback = nullptr;
    _targetMovementPosition = _initialMoneyPosition;
}

void SortableMoneyBehaviour::ToPile(SortingMoneyStackBehaviour* pile) {
    if (pile == nullptr || pile->AnimationStartPoint() == nullptr) {
        Ctx().GetLog().Warning("SortableMoneyBehaviour.ToPile() --> pile has no landing point!");
        BackToStart();
        return;
    }
    _flying = true;
    pile->AddMoney();
    if (Managers::GameDataManager::IsVibrateEnabled()) {
        if (Haptics::HapticsLibrary* haptics = VibrationManager::Library()) {
            haptics->Play(HapticTypes::MediumImpact);
        }
    }
    _smoothDampTime = FlySmoothTime;
    Engine::GameObject& landing = *pile->AnimationStartPoint();
    _rotation = Ctx().Tweens().Rotate(Owner(), landing.GetTransform().EulerAngles(), LandingRotationDuration).Id();
    // The pile lands while the note flies; the note follows its landing
    // point down instead of stopping where the point was at the release.
    _landingPoint = &landing;
    const PriceTypes areaType = pile->AreaType();
    MoveToPosition(landing.GetTransform().Position(), [this, areaType] {
        SetEnabled(false);
        if (_priceType == areaType) {
            MoneyMovedToCorrectStack.Raise();
        } else {
            MoneyMovedToWrongStack.Raise();
        }
        _smoothDampTime = DragSmoothTime;
        Owner().SetActive(false);
    });
}

void SortableMoneyBehaviour::Update() {
    const float dt = Ctx().GetTime().DeltaTime();
    if (_flying && _landingPoint != nullptr) {
        _targetMovementPosition = _landingPoint->GetTransform().Position();
    }
    const Engine::Vec3 position = GetTransform().Position();
    GetTransform().SetPosition(
        Engine::MathUtil::SmoothDamp(position, _targetMovementPosition, velocity, _smoothDampTime, dt));
    if (_moveCallback && glm::distance(GetTransform().Position(), _targetMovementPosition) < ArrivalDistance) {
        auto callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

} // namespace SortingMoneyMiniGame
