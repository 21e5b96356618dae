/*
 * Moves a draggable light by steering a target point. The pointer handlers only set that target,
 * and Update eases the transform towards it each frame, so dragging and returning home share one
 * motion. Awake must run first, since it records the home position, the drag height and the mesh's
 * resting rotation that release goes back to.
 */
#include "game/minigames/framework/UVLightBehaviour.h"

#include "engine/app/Context.h"
#include "game/core/GameFieldManager.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/InputPositionUtil.h"

namespace GameMechBehaviours::GameItems {

void UVLightBehaviour::Awake() {
    PlayerInputBase::Awake();
    _releaseTargetPosition = GetTransform().Position();
    // The target starts at home, so Update holds the light still until the first drag.
    _targetMovementPosition = _releaseTargetPosition;
    _positionYUp = _releaseTargetPosition.y + POSITION_Y_OFFSET;
    if (_links.MeshContainer != nullptr) {
        _initialRotation = _links.MeshContainer->GetTransform().LocalEulerAngles();
    }
}

void UVLightBehaviour::Update() {
    Engine::Transform& transform = GetTransform();
    // SmoothDamp keeps its speed in velocity from frame to frame; resetting it between calls would
    // make the motion jerk.
    transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), _targetMovementPosition, velocity,
                                                       _links.SmoothDampTime, Ctx().GetTime().DeltaTime()));
}

Engine::Vec3 UVLightBehaviour::Projected(const Engine::PointerEvent& event) const {
    Engine::Camera* camera = Managers::GameFieldManager::GameFieldCamera();
    if (camera == nullptr) {
        // Without a camera the last target stands, so the light keeps its course.
        return _targetMovementPosition;
    }
    return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionYUp) +
           _fingerShiftAmount;
}

void UVLightBehaviour::RotateMesh(const Engine::Vec3& euler, float duration) {
    if (_links.MeshContainer == nullptr) {
        return;
    }
    // The old turn is dropped first, or a quick release would leave two tweens rotating the same
    // mesh.
    _meshTween.Cancel(false);
    _meshTween = Utilities::TweenWrapper(Ctx().Tweens(), Ctx().Tweens().RotateLocal(*_links.MeshContainer, euler, duration),
                                         _links.MeshContainer);
}

void UVLightBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    Clicked.Raise();
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    (void)event;
    if (_links.PurplePlane != nullptr) {
        _links.PurplePlane->SetActive(true);
    }
    RotateMesh(_selectedRotation, 0.5f);
}

void UVLightBehaviour::OnObjectDragged(const Engine::PointerEvent& event) { _targetMovementPosition = Projected(event); }

void UVLightBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _targetMovementPosition = _releaseTargetPosition;
    RotateMesh(_initialRotation, 0.2f);
    if (_links.PurplePlane != nullptr) {
        _links.PurplePlane->SetActive(false);
    }
}

} // namespace GameMechBehaviours::GameItems
