#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/TweenScheduler.h"

namespace Engine {
class Camera;
}

namespace GameMechBehaviours::MiniGames::MergeGems {

// Zooms the board's orthographic camera (on its own object) to the width
// of the board in play: a board reaching sqrt(40) tiles across shows the
// camera at its widest.
class CameraMovement : public Engine::Component {
public:
    static constexpr float LargestSize = 13.0f;
    static constexpr float WidestBoard = 6.3245554f;
    static constexpr float ZoomSeconds = 0.2f;

    // The size the camera settles at for a board of that width.
    static float SizeFor(float width);
    void ChangeSize(float width);

protected:
    void Awake() override;

private:
    Engine::Camera* _camera = nullptr;
    Engine::TweenHandle _tween;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
