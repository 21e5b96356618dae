/*
 * Moves a tool that the player picks up, drags and lets go. Rest records the home position and the
 * mesh's angles and has to run first. Drag and Release only set a target; Follow, called again and
 * again, eases the transform towards it, while Grab and Release turn the mesh with a tween.
 */
#include "game/minigames/framework/HeldTool.h"

#include "engine/app/Context.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/FieldInPlay.h"
#include "game/minigames/framework/InputPositionUtil.h"

namespace GameMechBehaviours::GameItems {

void HeldTool::Rest(const Engine::Transform& transform, Engine::GameObject* meshContainer) {
    _rest = transform.Position();
    _target = _rest;
    // Height of the plane the pointer is projected onto: with a rest height of 1 and an offset of
    // 0.5 it lies at 1.5, before the finger shift is added.
    _positionYUp = _rest.y + _shape.PositionYOffset;
    if (meshContainer != nullptr) {
        _initialRotation = meshContainer->GetTransform().LocalEulerAngles();
    }
}

// The caller has to keep velocity between calls, as SmoothDamp reads and updates it.
void HeldTool::Follow(Engine::Transform& transform, Engine::Vec3& velocity, float smoothTime, float deltaTime) const {
    transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), _target, velocity, smoothTime, deltaTime));
}

void HeldTool::Drag(const Engine::PointerEvent& event) {
    _target = Projected(event, Utilities::FieldInPlay::GameFieldCamera());
}

Engine::Vec3 HeldTool::Projected(const Engine::PointerEvent& event, const Engine::Camera* camera) const {
    if (camera == nullptr) {
        return _target;
    }
    return Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionYUp) +
           _shape.FingerShift;
}

void HeldTool::RotateMesh(Engine::Context& context, Engine::GameObject* meshContainer, const Engine::Vec3& euler,
                          float duration) {
    if (meshContainer == nullptr) {
        return;
    }
    // The running turn is stopped first; otherwise a quick grab and release would leave two tweens
    // turning the same mesh.
    _meshTween.Cancel(false);
    _meshTween = Utilities::TweenWrapper(context.Tweens(), context.Tweens().RotateLocal(*meshContainer, euler, duration),
                                         meshContainer);
}

void HeldTool::Grab(Engine::Context& context, Engine::GameObject* meshContainer) {
    _held = true;
    RotateMesh(context, meshContainer, _shape.SelectedRotation, _shape.GrabTurnSeconds);
}

void HeldTool::Release(Engine::Context& context, Engine::GameObject* meshContainer) {
    _held = false;
    _target = _rest;
    RotateMesh(context, meshContainer, _initialRotation, 0.2f);
}

} // namespace GameMechBehaviours::GameItems
