/*
 * Plays an ad overlay or a consent dialog by queueing a press at a button's centre in one update
 * and its release in the next. The stored press point is the only state between updates: while it
 * is set the update just releases, otherwise it looks for a button that is ready.
 */
#include "sdk/ads/AdOverlayAutoplay.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/ConsentDialog.h"
#include "sdk/ads/OverlayWidgets.h"

namespace Sdk {
namespace {

constexpr int BotPointer = 7;

} // namespace

void AdOverlayAutoplay::Update() {
    if (_pressed) {
        // The release goes to the stored point, so it matches its press even if the button has
        // moved or gone since.
        Ctx().Pointer().QueueRelease(BotPointer, *_pressed);
        _pressed.reset();
        return;
    }
    const Engine::Button* target = nullptr;
    // An ad whose countdown is still running leaves no target, so the check repeats on the next
    // update.
    if (const auto* overlay = Owner().GetComponent<AdOverlay>()) {
        if (overlay->IsCountdownOver() && overlay->CloseButton().IsInteractable()) {
            target = &overlay->CloseButton();
        }
    } else if (const auto* dialog = Owner().GetComponent<ConsentDialog>()) {
        target = _consents ? &dialog->AgreeButton() : &dialog->DeclineButton();
    }
    if (target == nullptr) {
        return;
    }
    const auto* rect = target->Owner().GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    _pressed = OverlayWidgets::ScreenCentre(*rect);
    Ctx().Pointer().QueuePress(BotPointer, *_pressed);
}

} // namespace Sdk
