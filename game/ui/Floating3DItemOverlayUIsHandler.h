#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <utility>

#include <vector>

namespace Engine {
class Camera;
class Canvas;
class GameObject;
} // namespace Engine

namespace UI {

class Floating3DItemOverlayUIElement;
class Floating3DRewardedKeyBubbleUIElement;

// The floating camera's view at the distance of the items' parent, computed
// once at start-up: the whole view places the key slots; the bubbles float
// in a lane of the HUD band beside the money counter, under the vibration
// button and above the key slots' row, so that they cover no button, no
// level's play and no label. One bubble has the lane at a time: the key
// balloon, then the money bubble.
class Floating3DItemOverlayUIsHandler : public Engine::Component {
public:
    // The share of the screen's height, from its top, that the HUD takes.
    static constexpr float HudBandShare = 0.26f;
    // The lane in the panel's canvas units (1080 wide, fitted to the
    // screen's width, so they scale with it): from a margin inside the right
    // edge to a little short of the counter's side, from a little under the
    // vibration button to the key slots' lower edge (lower on a tall screen,
    // where a bubble is drawn larger).
    static constexpr float EdgeMargin = 56.0f;
    static constexpr float LaneWidth = 256.0f;
    static constexpr float LaneTop = 294.0f;
    static constexpr float LaneBottom = 498.0f;
    static constexpr float CanvasWidth = 1080.0f;

    static inline Engine::Vec3 ViewportTopLeft{-1.0f, 1.0f, 0.0f};
    static inline Engine::Vec3 ViewportBottomRight{1.0f, -1.0f, 0.0f};
    static inline Engine::Vec3 FloatingTopLeft{-1.0f, 1.0f, 0.0f};
    static inline Engine::Vec3 FloatingBottomRight{1.0f, 1.0f - 2.0f * HudBandShare, 0.0f};
    // The view's centre and the camera's distance at that plane (0: no
    // perspective), so that an item's near side is kept inside the band too.
    static inline Engine::Vec3 FloatingCentre{0.0f, 0.0f, 0.0f};
    static inline float FloatingDepth = 0.0f;
    // The lane on the screen in pixels from the top left: x, y, width, height.
    static inline Engine::Vec4 LaneOnScreen{0.0f};

    void SetLinks(Engine::Camera* camera, Engine::GameObject* overlaysParent) {
        _camera = camera;
        _overlaysParent = overlaysParent;
    }
    // The two bubbles that share the lane.
    void SetBubbles(Floating3DRewardedKeyBubbleUIElement* keyBubble, Floating3DItemOverlayUIElement* moneyBubble) {
        _keyBubble = keyBubble;
        _moneyBubble = moneyBubble;
    }
    // Screen canvases drawn over the items while the items are over the
    // panel (the praise over the key slots), and under the panel's canvas
    // while a popup is open, so the popup stays on top.
    void SetCanvasesOver(std::vector<Engine::Canvas*> canvases) { _canvasesOver = std::move(canvases); }
    Engine::Camera* Camera() const { return _camera; }
    void Initialize();

protected:
    // The items float over the panel, but a popup (the level's end, an
    // offer) is over them: its buttons take the touches. The money bubble
    // waits while the key balloon floats.
    void LateUpdate() override;

private:
    // Half the larger bubble's width, in world units.
    float BubbleHalfSize() const;

    Engine::Camera* _camera = nullptr;
    Engine::GameObject* _overlaysParent = nullptr;
    Floating3DRewardedKeyBubbleUIElement* _keyBubble = nullptr;
    Floating3DItemOverlayUIElement* _moneyBubble = nullptr;
    std::vector<Engine::Canvas*> _canvasesOver;
};

} // namespace UI
