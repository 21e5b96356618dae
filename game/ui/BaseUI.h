#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <any>

namespace UI {

// The base of every screen. Screens are never destroyed: the screen manager
// opens and closes them by key, and each opening and closing runs the same
// hook sequence around the activation of the screen's object. Open and
// Close are idempotent.
class BaseUI : public Engine::Component {
public:
    Engine::Event<> Opened;
    Engine::Event<> Closed;

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    void Initialize();
    // The parameters are the caller's; a screen reads what it expects with
    // std::any_cast and ignores anything else.
    void Open(const std::any& parameters = {});
    void Close();

protected:
    virtual void OnInitialize() {}
    virtual void OnBeforeOpen(const std::any& parameters) = 0;
    virtual void OnAfterOpen(const std::any& parameters) = 0;
    virtual void OnBeforeClose() = 0;
    virtual void OnAfterClose() = 0;

private:
    bool _isOpen = false;
    bool _isInitialized = false;
};

} // namespace UI
