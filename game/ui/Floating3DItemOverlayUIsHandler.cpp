#include "game/ui/Floating3DItemOverlayUIsHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIManager.h"

namespace UI {

void Floating3DItemOverlayUIsHandler::Initialize() {
    if (_camera == nullptr || _overlaysParent == nullptr) {
        return;
    }
    const float d = glm::length(_overlaysParent->GetTransform().Position() - _camera->Owner().GetTransform().Position());
    ViewportTopLeft = _camera->ViewportToWorldPoint(Engine::Vec3(0.0f, 1.0f, d));
    ViewportBottomRight = _camera->ViewportToWorldPoint(Engine::Vec3(1.0f, 0.0f, d));
    FloatingTopLeft = ViewportTopLeft;
    FloatingCentre = _camera->ViewportToWorldPoint(Engine::Vec3(0.5f, 0.5f, d));
    FloatingDepth = _camera->Orthographic ? 0.0f : d;
    FloatingBottomRight = _camera->ViewportToWorldPoint(Engine::Vec3(1.0f, 1.0f - HudBandShare, d));
}

void Floating3DItemOverlayUIsHandler::LateUpdate() {
    Managers::UIManager* screens = Managers::UIManager::Instance();
    const Engine::Canvas* canvas = screens != nullptr ? screens->GetComponent<Engine::Canvas>() : nullptr;
    if (_camera == nullptr || canvas == nullptr) {
        return;
    }
    if (Managers::UIManager::ActivePopupType().has_value()) {
        _camera->OverCanvasOrder.reset();
    } else {
        _camera->OverCanvasOrder = canvas->SortOrder;
    }
}

} // namespace UI
