/*
 * Lets the pointer pick up an item, carry it on a plane of fixed z and drop it into a slot.
 * Selection is refused unless the level is playing; dragging and releasing then depend on _held
 * alone. The slot is not chosen here: release reads it from the item's objectPlace, fills it and
 * has the controller check the level.
 */
#include "game/minigames/sort_in_bank/ObjectToSortDrag.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Easing.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

#include <cmath>

namespace SortInBankMiniGame {

Engine::Vec3 ObjectToSortDrag::PointerOnWall(const Engine::PointerEvent& event) const {
    const Engine::Camera* camera = SortItemsInSafeDepositController::Camera();
    if (camera == nullptr || objectToSort == nullptr) {
        return objectToSort != nullptr ? objectToSort->GetTransform().Position() : Engine::Vec3(0.0f);
    }
    const Engine::Ray ray = camera->ScreenPointToRay(event.ScreenPosition);
    // A ray almost parallel to the plane would divide by nearly zero and throw the item far away.
    if (std::abs(ray.Direction.z) < 1e-5f) {
        return objectToSort->GetTransform().Position();
    }
    const float distance = (_zPosOnHold - ray.Origin.z) / ray.Direction.z;
    return ray.PointAt(distance);
}

void ObjectToSortDrag::OnObjectSelected(const Engine::PointerEvent& event) {
    SortItemsInSafeDepositController* controller = SortItemsInSafeDepositController::Instance;
    if (!Enabled() || objectToSort == nullptr || controller == nullptr || !controller->IsPlaying()) {
        return;
    }
    controller->FinishTutorial();
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Selection, false);
    // A regrabbed item may still be gliding into its slot; that tween would pull against the drag.
    _placeTween.Cancel(false);
    if (const Engine::Camera* camera = SortItemsInSafeDepositController::Camera()) {
        _mZCoord = camera->WorldToScreenPoint(objectToSort->GetTransform().Position()).z;
    }
    // Keeps the grabbed spot under the pointer: an item at x 1.0 gripped at 0.8 has offset 0.2, so
    // a pointer at 2.0 puts it at 2.2.
    _mOffset = objectToSort->GetTransform().Position() - PointerOnWall(event);
    _held = true;
    objectToSort->isHeld = true;
}

void ObjectToSortDrag::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!_held || objectToSort == nullptr) {
        return;
    }
    const Engine::Vec3 point = PointerOnWall(event) + _mOffset;
    objectToSort->GetTransform().SetPosition(Engine::Vec3(point.x, point.y, _zPosOnHold));
}

void ObjectToSortDrag::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!_held || objectToSort == nullptr) {
        return;
    }
    _held = false;
    // Cleared before the glide starts, so slots passed on the way are not taken.
    objectToSort->isHeld = false;
    ObjectPlaceTrigger* slot = objectToSort->objectPlace;
    if (slot == nullptr) {
        return;
    }
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Drop);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::MediumImpact, false);
    Engine::GameObject& item = objectToSort->Owner();
    if (Engine::GameObject* point = slot->PlacedPosition()) {
        Engine::TweenHandle tween = Ctx().Tweens().Move(item, point->GetTransform().Position(), PlaceDuration);
        tween.SetEase(Engine::Ease::OutQuart);
        _placeTween = Utilities::TweenWrapper(Ctx().Tweens(), tween, &item);
    }
    // The slot is filled at once, not when the glide ends, because ControlLevel runs within this
    // same call.
    slot->objectToSort = objectToSort;
    slot->ShowWhiteRing(false);
    slot->PlayPlace();
    if (SortItemsInSafeDepositController* controller = SortItemsInSafeDepositController::Instance) {
        // Set before the check, since a full group lights up only if it holds the last drop.
        controller->lastSelectedObjectPlace = slot;
        controller->ControlLevel();
    }
}

} // namespace SortInBankMiniGame
