/*
 * Lets one finger pick up an item, carry it at a fixed height and either place it or send it back
 * on release. _held and _pointerId bind the gesture to the finger that began it, so other pointers
 * are ignored until it lifts. ObjectToFit holds the state that decides the outcome, and an item
 * marked placed refuses new presses.
 */
#include "game/minigames/fit_in_the_suitcase/DragObject.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcase.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"
#include "game/minigames/fit_in_the_suitcase/ObjectToFit.h"
#include "game/minigames/framework/InputPositionUtil.h"

namespace FitInTheSuitcaseMiniGame {

void DragObject::Start() {
    // Taken once from the resting height, so grabbing an item again during its slide back does not
    // lift it higher each time.
    _fixedY = GetTransform().Position().y + DragHeight;
    _started = true;
}

void DragObject::OnPointerDown(const Engine::PointerEvent& event) {
    if (_objectToFit == nullptr || _cam == nullptr || _objectToFit->placed || _held) {
        return;
    }
    if (FitInTheSuitcaseController* controller = FitInTheSuitcaseController::Instance) {
        controller->TutorialFinish();
    }
    // Caught while sliding back, the item stays with the finger.
    _objectToFit->CancelSnap();
    // Read after CancelSnap, so the offset is measured from where the item was caught. The offset
    // is the gap to the point under the finger at the item's own depth, which keeps an item
    // gripped by its edge from jumping to the finger.
    const Engine::Vec3 position = GetTransform().Position();
    _mZCoord = _cam->WorldToScreenPoint(position).z;
    _mOffset = position - _cam->ScreenToWorldPoint(Engine::Vec3(event.ScreenPosition, _mZCoord));
    _held = true;
    _pointerId = event.PointerId;
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::PickUp);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Selection, false);
    _objectToFit->ShowGhost(true);
}

void DragObject::OnPointerDrag(const Engine::PointerEvent& event) {
    if (!_held || event.PointerId != _pointerId || _objectToFit == nullptr || _cam == nullptr) {
        return;
    }
    const Engine::Vec3 point =
        Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *_cam, _fixedY) + _mOffset;
    // Only x and z follow the finger; the offset's height is dropped in favour of _fixedY.
    GetTransform().SetPosition(Engine::Vec3(point.x, _fixedY, point.z + AheadOfFinger));
}

void DragObject::OnPointerUp(const Engine::PointerEvent& event) {
    if (!_held || event.PointerId != _pointerId) {
        return;
    }
    // Cleared before the checks below, so no early return can leave the item held.
    _held = false;
    _pointerId = -1;
    if (_objectToFit == nullptr || _objectToFit->placed) {
        return;
    }
    _objectToFit->ShowGhost(false);
    FitInTheSuitcaseController* controller = FitInTheSuitcaseController::Instance;
    // A fit without a location to snap to is treated as a miss.
    if (_objectToFit->objectInPlace && _objectToFit->placedLocation != nullptr) {
        _objectToFit->SnapObject(*_objectToFit->placedLocation);
        // From here OnPointerDown turns the item away, so it cannot be scored twice.
        _objectToFit->placed = true;
        _objectToFit->SetTrigger("Place");
        Managers::SoundManager::Play(Managers::Sounds::Drop);
        Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
        if (controller != nullptr) {
            controller->GetScore();
            if (FitInTheSuitcase* miniGame = controller->MiniGame()) {
                miniGame->GainScore(FitInTheSuitcaseController::PointsPerItem);
            }
        }
        return;
    }
    // With no location to return to, the item stays where it was dropped, but the miss is still
    // felt.
    if (_objectToFit->unplacedLocation != nullptr) {
        _objectToFit->SnapObject(*_objectToFit->unplacedLocation);
    }
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Failure, false);
    if (controller != nullptr) {
        controller->ShakeCamera();
    }
}

} // namespace FitInTheSuitcaseMiniGame
