#include "game/ui/Floating3DItemOverlayUI.h"

#include "engine/scene/GameObject.h"
#include "game/ui/Floating3DItemOverlayUIElement.h"

namespace UI::Overlays {

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any& /*parameters*/) {
    if (_element != nullptr) {
        _element->Disable();
        _element->Owner().GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    }
}

void Floating3DItemOverlayUI::OnAfterOpen(const std::any& /*parameters*/) {
    if (_element != nullptr) {
        _element->StartFloating();
    }
}

void Floating3DItemOverlayUI::OnAfterClose() {
    if (_element != nullptr) {
        _element->Disable();
    }
}

} // namespace UI::Overlays
