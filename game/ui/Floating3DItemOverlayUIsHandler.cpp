#include "game/ui/Floating3DItemOverlayUIsHandler.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/Floating3DItemOverlayUIElement.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace UI {

void Floating3DItemOverlayUIsHandler::Initialize() {
    if (_camera == nullptr || _overlaysParent == nullptr) {
        return;
    }
    const float d = glm::length(_overlaysParent->GetTransform().Position() - _camera->Owner().GetTransform().Position());
    ViewportTopLeft = _camera->ViewportToWorldPoint(Engine::Vec3(0.0f, 1.0f, d));
    ViewportBottomRight = _camera->ViewportToWorldPoint(Engine::Vec3(1.0f, 0.0f, d));
    FloatingCentre = _camera->ViewportToWorldPoint(Engine::Vec3(0.5f, 0.5f, d));
    FloatingDepth = _camera->Orthographic ? 0.0f : d;
    const Engine::Vec2 screen = Ctx().ScreenSize();
    const float width = std::max(1.0f, screen.x);
    const float unit = screen.x > 0.0f ? screen.x / CanvasWidth : 0.5f;
    const float height = screen.y > 0.0f ? screen.y : CanvasWidth * 16.0f / 9.0f * unit;
    // The lane in pixels from the top left.
    const float right = width - EdgeMargin * unit;
    const float top = LaneTop * unit;
    float left = width - LaneWidth * unit;
    float bottom = LaneBottom * unit;
    // A whole bubble must fit the lane wherever it floats in it. The camera
    // sees a fixed height, so a taller screen draws a bubble larger while
    // the panel (fitted to the width) stays put: there the lane reaches
    // further down and left, within the HUD band, instead of the bubble
    // being pushed under the vibration button or over the edge. Seen in
    // perspective, a bubble's near side lies d / (d - h) times as far out
    // from the view's centre and its far side d / (d + h) times, as the
    // bubbles' own band keeps them.
    const float h = BubbleHalfSize();
    const float perPixel = std::abs(ViewportTopLeft.y - ViewportBottomRight.y) / height;
    if (h > 0.0f && perPixel > 0.0f) {
        const float nearer = FloatingDepth > h ? (FloatingDepth - h) / FloatingDepth : 1.0f;
        const float farther = FloatingDepth > h ? (FloatingDepth + h) / FloatingDepth : 1.0f;
        const float fromCentreToTop = (height * 0.5f - top) * perPixel;
        const float fromCentreToRight = (right - width * 0.5f) * perPixel;
        const float lowestBottom = (fromCentreToTop * nearer - 2.0f * h) / farther;
        const float leftmostLeft = (fromCentreToRight * nearer - 2.0f * h) / farther;
        bottom = std::max(bottom, height * 0.5f - lowestBottom / perPixel + 1.0f);
        left = std::min(left, width * 0.5f + leftmostLeft / perPixel - 1.0f);
    }
    left = std::max(0.0f, left);
    bottom = std::min(bottom, HudBandShare * height);
    LaneOnScreen = Engine::Vec4(left, top, right - left, bottom - top);
    FloatingTopLeft = _camera->ViewportToWorldPoint(Engine::Vec3(left / width, 1.0f - top / height, d));
    FloatingBottomRight = _camera->ViewportToWorldPoint(Engine::Vec3(right / width, 1.0f - bottom / height, d));
}

float Floating3DItemOverlayUIsHandler::BubbleHalfSize() const {
    float half = 0.0f;
    const Floating3DItemOverlayUIElement* bubbles[] = {_keyBubble, _moneyBubble};
    for (const Floating3DItemOverlayUIElement* bubble : bubbles) {
        half = std::max(half, bubble != nullptr ? bubble->HalfSize() : 0.0f);
    }
    return half;
}

void Floating3DItemOverlayUIsHandler::LateUpdate() {
    if (_moneyBubble != nullptr) {
        const bool keyFloats = _keyBubble != nullptr && _keyBubble->Owner().ActiveInHierarchy() && !_keyBubble->IsBlocked();
        _moneyBubble->SetHeld(keyFloats);
    }
    Managers::UIManager* screens = Managers::UIManager::Instance();
    const Engine::Canvas* canvas = screens != nullptr ? screens->GetComponent<Engine::Canvas>() : nullptr;
    if (_camera == nullptr || canvas == nullptr) {
        return;
    }
    const bool popup = Managers::UIManager::ActivePopupType().has_value();
    if (popup) {
        _camera->OverCanvasOrder.reset();
    } else {
        _camera->OverCanvasOrder = canvas->SortOrder;
    }
    for (Engine::Canvas* over : _canvasesOver) {
        over->SortOrder = canvas->SortOrder + (popup ? -1 : 1);
    }
}

} // namespace UI
