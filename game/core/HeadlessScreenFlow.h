#pragma once

#include "game/core/ScreenFlow.h"

namespace Engine {
class Context;
}

namespace UI {

// Stands in for the screen manager while there are no screens: it writes
// each screen change to the event trace and, like the level-end popup, asks
// for the next level by itself once the popup has been open for
// NextLevelDelay seconds (its one second after a half-second opening).
class HeadlessScreenFlow : public ScreenFlow {
public:
    static constexpr float NextLevelDelay = 1.5f;

    explicit HeadlessScreenFlow(Engine::Context& context) : _context(context) {}

    void Initialize() override;
    void OpenOverlay(OverlayTypes overlay) override;
    void CloseOverlay(OverlayTypes overlay) override;
    void ChangeToPopup(PopupTypes popup, bool isSuccessful) override;

private:
    Engine::Context& _context;
};

} // namespace UI
