#include "game/ui/Floating3DItemOverlayUIsHandler.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/UIManager.h"

#include <algorithm>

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
    const float unit = screen.x > 0.0f ? screen.x / CanvasWidth : 0.5f;
    const float height = screen.y > 0.0f ? screen.y : CanvasWidth * 16.0f / 9.0f * unit;
    const float left = 1.0f - LaneWidth * unit / std::max(1.0f, screen.x);
    const float top = 1.0f - LaneTop * unit / height;
    const float bottom = 1.0f - LaneBottom * unit / height;
    LaneOnScreen = Engine::Vec4(left * screen.x, (1.0f - top) * height, (1.0f - left) * screen.x, (top - bottom) * height);
    FloatingTopLeft = _camera->ViewportToWorldPoint(Engine::Vec3(left, top, d));
    FloatingBottomRight = _camera->ViewportToWorldPoint(Engine::Vec3(1.0f, bottom, d));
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
