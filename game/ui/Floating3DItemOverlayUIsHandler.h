#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace UI {

// The rectangle in which the floating 3D items move: the floating camera's
// view at the distance of the items' parent, computed once at start-up.
class Floating3DItemOverlayUIsHandler : public Engine::Component {
public:
    static inline Engine::Vec3 ViewportTopLeft{-1.0f, 1.0f, 0.0f};
    static inline Engine::Vec3 ViewportBottomRight{1.0f, -1.0f, 0.0f};

    void SetLinks(Engine::Camera* camera, Engine::GameObject* overlaysParent) {
        _camera = camera;
        _overlaysParent = overlaysParent;
    }
    Engine::Camera* Camera() const { return _camera; }
    void Initialize();

protected:
    // The items float over the panel, but a popup (the level's end, an
    // offer) is over them: its buttons take the touches.
    void LateUpdate() override;

private:
    Engine::Camera* _camera = nullptr;
    Engine::GameObject* _overlaysParent = nullptr;
};

} // namespace UI
