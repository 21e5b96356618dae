#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/ScreenKeys.h"

namespace UI::Overlays {

// An overlay; any number may be open at once. The screen manager's list of
// open overlay keys, not IsOpen, decides whether opening and closing act.
class OverlayUI : public BaseUI {
public:
    explicit OverlayUI(OverlayTypes type) : _type(type) {}
    OverlayTypes OverlayType() const { return _type; }

private:
    OverlayTypes _type;
};

} // namespace UI::Overlays
