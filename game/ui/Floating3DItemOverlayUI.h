#pragma once

#include "game/ui/OverlayUI.h"

namespace UI {
class Floating3DItemOverlayUIElement;
}

namespace UI::Overlays {

// An overlay whose content is one floating 3D item: opening puts it at its
// parent's centre and starts it floating; closing hides it.
class Floating3DItemOverlayUI : public OverlayUI {
public:
    using OverlayUI::OverlayUI;
    void SetElement(Floating3DItemOverlayUIElement* element) { _element = element; }
    Floating3DItemOverlayUIElement* Element() const { return _element; }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;

private:
    Floating3DItemOverlayUIElement* _element = nullptr;
};

// The key balloon's overlay.
class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    Floating3DRewardedKeyBubbleOverlayUI() : Floating3DItemOverlayUI(OverlayTypes::Floating3DRewardedKeyOverlayUI) {}
    void ResetBubble();
    // Pops a balloon the player left alone (not counted as popped during
    // play); true when it popped it now.
    bool PopIfNotPopped();
};

// The money balloon's overlay.
class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    Floating3DRewardedMoneyBubbleOverlayUI() : Floating3DItemOverlayUI(OverlayTypes::Floating3DRewardedMoneyOverlayUI) {}
};

} // namespace UI::Overlays
