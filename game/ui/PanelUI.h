#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/ScreenKeys.h"

namespace UI::Panels {

// A full-screen panel; exactly one is open at a time.
class PanelUI : public BaseUI {
public:
    explicit PanelUI(PanelTypes type) : _type(type) {}
    PanelTypes PanelType() const { return _type; }

private:
    PanelTypes _type;
};

} // namespace UI::Panels
