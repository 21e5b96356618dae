/*
 * Turns the network's show requests into objects in the context's scene. Ads and the consent
 * dialog take their callback with them and remove themselves, while banners are tracked by unit id
 * until hidden. With autoplay on, a component on the same object supplies the player's input.
 */
#include "sdk/ads/WindowedAdPresenter.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/AdOverlayAutoplay.h"
#include "sdk/ads/BannerView.h"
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
        dialog.Owner().AddComponent<AdOverlayAutoplay>().SetConsents(_options.AutoplayConsents);
    }
}

void WindowedAdPresenter::ShowBanner(const std::string& adUnitId, float heightDp) {
    // An entry whose object has been destroyed counts as not shown, so the banner is built again
    // and its stale handle replaced.
    if (const auto found = _banners.find(adUnitId); found != _banners.end() && found->second.Get() != nullptr) {
        return;
    }
    _banners[adUnitId] = BannerView::Create(_context.GetScene(), adUnitId, heightDp).Owner().GetHandle();
}

void WindowedAdPresenter::HideBanner(const std::string& adUnitId) {
    const auto found = _banners.find(adUnitId);
    if (found == _banners.end()) {
        return;
    }
    if (Engine::GameObject* banner = found->second.Get()) {
        _context.GetScene().Destroy(*banner);
    }
    // Dropped even when the object is already gone.
    _banners.erase(found);
}

} // namespace Sdk
