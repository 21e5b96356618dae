/*
 * Carries the glass after the finger: the pointer handlers set a target position, and Update eases
 * the transform toward it each frame. Awake stores the resting position and mesh angles, which a
 * release uses as the way back. Selecting and releasing also turn the mesh with a tween that runs
 * apart from the movement.
 */
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"

#include "engine/app/Context.h"
#include "game/core/GameFieldManager.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/InputPositionUtil.h"

namespace GameMechBehaviours::GameItems {

void MagnifyingGlassBehaviour::Awake() {
    PlayerInputBase::Awake();
    _releaseTargetPosition = GetTransform().Position();
    _targetMovementPosition = _releaseTargetPosition;
    // The drag plane is fixed here from the resting height: a glass lying at 0.2 is dragged at
    // 0.5.
    _positionYUp = _releaseTargetPosition.y + POSITION_Y_OFFSET;
    if (_links.MeshContainer != nullptr) {
        _initialRotation = _links.MeshContainer->GetTransform().LocalEulerAngles();
    }
}

void MagnifyingGlassBehaviour::Update() {
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), _targetMovementPosition, velocity,
                                                       _links.SmoothDampTime, Ctx().GetTime().DeltaTime()));
}

Engine::Vec3 MagnifyingGlassBehaviour::Projected(const Engine::PointerEvent& event) const {
    Engine::Camera* camera = Managers::GameFieldManager::GameFieldCamera();
    if (camera == nullptr) {
        // Keeps the present target when there is no game field camera.
        return _targetMovementPosition;
    }
    // The shift has no y part, so the glass stays on the plane: a hit at (2, 0.5, 1) gives (1.9,
    // 0.5, 2).
    return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionYUp) +
           _fingerShiftAmount;
}

void MagnifyingGlassBehaviour::RotateMesh(const Engine::Vec3& euler, float duration) {
    if (_links.MeshContainer == nullptr) {
        return;
    }
    // Ends a turn still under way, so that grab and release tweens don't both drive the mesh.
    _meshTween.Cancel(false);
    _meshTween = Utilities::TweenWrapper(Ctx().Tweens(), Ctx().Tweens().RotateLocal(*_links.MeshContainer, euler, duration),
                                         _links.MeshContainer);
}

void MagnifyingGlassBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    Clicked.Raise();
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    // Set on the press itself, so the glass starts to move before the first drag event.
    _targetMovementPosition = Projected(event);
    RotateMesh(_selectedRotation, 0.5f);
}

void MagnifyingGlassBehaviour::OnObjectDragged(const Engine::PointerEvent& event) { _targetMovementPosition = Projected(event); }

void MagnifyingGlassBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _targetMovementPosition = _releaseTargetPosition;
    RotateMesh(_initialRotation, 0.2f);

}

} // namespace GameMechBehaviours::GameItems
