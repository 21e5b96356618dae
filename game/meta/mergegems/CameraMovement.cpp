/*
 * Eases the camera's orthographic size toward a value computed from the board width, replacing any
 * zoom still running.
 */
#include "game/meta/mergegems/CameraMovement.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::MergeGems {

// Half the widest board gives 6.5; wider boards stay at 13 and a negative width gives 0.
float CameraMovement::SizeFor(float width) { return LargestSize * std::clamp(width / WidestBoard, 0.0f, 1.0f); }

void CameraMovement::Awake() { _camera = GetComponent<Engine::Camera>(); }

void CameraMovement::ChangeSize(float width) {
    // Covers a call that arrives before Awake.
    if (_camera == nullptr) {
        _camera = GetComponent<Engine::Camera>();
    }
    if (_camera == nullptr) {
        return;
    }
    Ctx().Tweens().Cancel(_tween.Id());
    Engine::Camera* camera = _camera;
    _tween = Ctx().Tweens().Value(camera->OrthographicSize, SizeFor(width), ZoomSeconds,
                                  [camera](float size) { camera->OrthographicSize = size; });
    _tween.SetOwner(Owner());
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
