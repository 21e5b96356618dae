/*
 * Runs a screen's opening and closing hooks around its activation, with flags that make repeated
 * calls do nothing.
 */
#include "game/ui/BaseUI.h"

#include "engine/scene/GameObject.h"

namespace UI {

void BaseUI::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    OnInitialize();
}

void BaseUI::Open(const std::any& parameters) {
    if (_isOpen) {
        return;
    }
    // Set before the hooks, so one that calls Open again returns at once.
    _isOpen = true;
    OnBeforeOpen(parameters);
    Owner().SetActive(true);
    OnAfterOpen(parameters);
    Opened.Raise();
}

void BaseUI::Close() {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    OnBeforeClose();
    Owner().SetActive(false);
    OnAfterClose();
    Closed.Raise();
}

} // namespace UI
