/*
 * Turns screen requests into trace entries and keeps the level loop moving without a player, by
 * raising NextLevelClicked after a level-end popup.
 */
#include "game/core/HeadlessScreenFlow.h"

#include "engine/app/Context.h"
#include "game/core/ExternalEvents.h"

namespace UI {

void HeadlessScreenFlow::Initialize() { _context.Trace().Write("ScreensInitialized"); }

void HeadlessScreenFlow::OpenOverlay(OverlayTypes overlay) {
    _context.Trace().Write("OverlayOpened", {{"overlay", Name(overlay)}});
}

void HeadlessScreenFlow::CloseOverlay(OverlayTypes overlay) {
    _context.Trace().Write("OverlayClosed", {{"overlay", Name(overlay)}});
}

void HeadlessScreenFlow::ChangeToPopup(PopupTypes popup, bool isSuccessful) {
    _context.Trace().Write("PopupOpened", {{"popup", Name(popup)}, {"success", isSuccessful}});
    // The success flag plays no part here, so a lost level also moves on. The lambda captures
    // nothing and does not depend on this object's lifetime.
    if (popup == PopupTypes::LevelEndPopup) {
        _context.Tweens().DelayedCall(NextLevelDelay, [] { Managers::ExternalEvents::NextLevelClicked.Raise(); });
    }
}

} // namespace UI
