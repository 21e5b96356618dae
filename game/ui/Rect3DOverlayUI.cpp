/*
 * Positions the overlay's elements on the rectangle between the floating items handler's two
 * viewport corners, skipping null entries.
 */
#include "game/ui/Rect3DOverlayUI.h"

#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/Rect3DOverlayUIElement.h"

namespace UI::Overlays {

// An override must call this one, or its elements are not placed again on opening.
void Rect3DOverlayUI::OnBeforeOpen(const std::any& /*parameters*/) { UpdateRectTransforms(); }

void Rect3DOverlayUI::UpdateRectTransforms() {
    for (Rect3DOverlayUIElement* element : _elements) {
        if (element != nullptr) {
            element->UpdatePositionInWorldRect(Floating3DItemOverlayUIsHandler::ViewportTopLeft,
                                               Floating3DItemOverlayUIsHandler::ViewportBottomRight);
        }
    }
}

} // namespace UI::Overlays
