#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace UI {

// The floating camera's view at the distance of the items' parent, computed
// once at start-up: the whole view places the key slots; the bubbles float
// only in the band along its top, where the panel and the key slots are, so
// that they never cover a level's play or its labels.
class Floating3DItemOverlayUIsHandler : public Engine::Component {
public:
    // The share of the screen's height, from its top, that the HUD takes.
    static constexpr float HudBandShare = 0.26f;

    static inline Engine::Vec3 ViewportTopLeft{-1.0f, 1.0f, 0.0f};
    static inline Engine::Vec3 ViewportBottomRight{1.0f, -1.0f, 0.0f};
    static inline Engine::Vec3 FloatingTopLeft{-1.0f, 1.0f, 0.0f};
    static inline Engine::Vec3 FloatingBottomRight{1.0f, 1.0f - 2.0f * HudBandShare, 0.0f};
    // The view's centre and the camera's distance at that plane (0: no
    // perspective), so that an item's near side is kept inside the band too.
    static inline Engine::Vec3 FloatingCentre{0.0f, 0.0f, 0.0f};
    static inline float FloatingDepth = 0.0f;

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
