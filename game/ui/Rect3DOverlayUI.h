#pragma once

#include "game/ui/OverlayUI.h"

#include <vector>

namespace UI {
class Rect3DOverlayUIElement;
}

namespace UI::Overlays {

// An overlay of 3D items laid out on the floating items' rectangle; they
// are placed again every time it opens.
class Rect3DOverlayUI : public OverlayUI {
public:
    using OverlayUI::OverlayUI;

    // The placed items; they live in the floating items' space, not below
    // this screen.
    void SetElements(std::vector<Rect3DOverlayUIElement*> elements) { _elements = std::move(elements); }
    void UpdateRectTransforms();

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& /*parameters*/) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    std::vector<Rect3DOverlayUIElement*> _elements;
};

} // namespace UI::Overlays
