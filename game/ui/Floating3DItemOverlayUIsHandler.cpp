#include "game/ui/Floating3DItemOverlayUIsHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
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
    if (_camera != nullptr) {
        _camera->OverScreenUi = !Managers::UIManager::ActivePopupType().has_value();
    }
}

} // namespace UI
