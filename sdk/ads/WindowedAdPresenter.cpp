/*
 * Turns each show request into an overlay in the context's current scene and passes the callback
 * on to it. With autoplay on, the overlay's own object also gets the component that taps its
 * buttons.
 */
#include "sdk/ads/WindowedAdPresenter.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/AdOverlayAutoplay.h"
#include "sdk/ads/ConsentDialog.h"

namespace Sdk {

void WindowedAdPresenter::ShowAd(const AdShow& show, std::function<void(AdEnd)> closed) {
    AdOverlay& overlay = AdOverlay::Create(_context.GetScene(), show, std::move(closed));
    if (_options.Autoplay) {
        overlay.Owner().AddComponent<AdOverlayAutoplay>();
    }
}

void WindowedAdPresenter::ShowConsentDialog(std::function<void(bool consents)> answered) {
    ConsentDialog& dialog = ConsentDialog::Create(_context.GetScene(), std::move(answered));
    if (_options.Autoplay) {
        // Only the dialog needs the configured answer; for an ad the bot just taps close.
        dialog.Owner().AddComponent<AdOverlayAutoplay>().SetConsents(_options.AutoplayConsents);
    }
}

} // namespace Sdk
