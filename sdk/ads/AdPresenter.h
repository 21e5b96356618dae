#pragma once

#include "sdk/ads/AdMediationSdk.h"

#include <functional>
#include <string>

namespace Sdk {

// How a shown full-screen ad and the consent dialog reach a player. The
// simulated mediation network plays them out by its script when it has none
// (headless runs); in a window it hands them to one, which answers through
// the callbacks once the player has acted.
class IAdPresenter {
public:
    enum class AdEnd { WatchedToEnd, ClosedEarly };

    struct AdShow {
        AdFormat Format = AdFormat::Interstitial;
        std::string AdUnitId;
        double Seconds = 5.0;
    };

    virtual ~IAdPresenter() = default;

    // Shows the ad over everything; `closed` is called once, when the player
    // closes it. Nothing is called if the presenter's scene goes first.
    virtual void ShowAd(const AdShow& show, std::function<void(AdEnd)> closed) = 0;
    // Asks the player whether personal data may be used; `answered` is
    // called once with the answer.
    virtual void ShowConsentDialog(std::function<void(bool consents)> answered) = 0;
    // A loaded banner on screen (height in dp), and off it again; showing
    // one already shown does nothing.
    virtual void ShowBanner(const std::string& /*adUnitId*/, float /*heightDp*/) {}
    virtual void HideBanner(const std::string& /*adUnitId*/) {}
};

} // namespace Sdk
