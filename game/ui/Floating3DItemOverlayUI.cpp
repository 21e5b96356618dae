/*
 * Ties the floating item to the overlay's open and close hooks: it is hidden and centred before
 * opening, set moving once the overlay is active, and stopped after closing.
 */
#include "game/ui/Floating3DItemOverlayUI.h"

#include "engine/scene/GameObject.h"
#include "game/ui/Floating3DItemOverlayUIElement.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"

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

void Floating3DRewardedKeyBubbleOverlayUI::ResetBubble() {
    if (auto* bubble = dynamic_cast<Floating3DRewardedKeyBubbleUIElement*>(Element())) {
        bubble->ResetBubble();
    }
}

// A missing element and one of another type both give a null cast, so the answer is false, as for
// a balloon already popped in play.
bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
    auto* bubble = dynamic_cast<Floating3DRewardedKeyBubbleUIElement*>(Element());
    if (bubble == nullptr || bubble->IsInGamePopped()) {
        return false;
    }
    bubble->Pop(false);
    return true;
}

} // namespace UI::Overlays
