#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/ScreenKeys.h"

namespace Engine {
class Image;
}

namespace UI::Popups {

// A popup; at most one is open at a time. Its full-screen input blocker
// lies under it and catches the touches meant for the screens behind.
class PopupUI : public BaseUI {
public:
    explicit PopupUI(PopupTypes type) : _type(type) {}
    PopupTypes PopupType() const { return _type; }

    void SetBackGroundInputBlocker(Engine::Image* blocker) { _backGroundInputBlocker = blocker; }
    Engine::Image* BackGroundInputBlocker() const { return _backGroundInputBlocker; }

private:
    PopupTypes _type;
    Engine::Image* _backGroundInputBlocker = nullptr;
};

} // namespace UI::Popups
