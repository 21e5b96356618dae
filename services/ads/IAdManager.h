/*
 * Defines what the service layer can ask of ads: start the SDK, then request, query and show
 * banners, interstitials and rewarded videos by unit id. Results do not come back from the show
 * calls, which return void, but through the events. TL_AdUtility is a caller: it checks readiness,
 * requests what is not loaded and passes the show on.
 */
#pragma once

#include "engine/events/Event.h"
#include "services/ads/AdTypes.h"

#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Vesperline::TransportLayer {

class IMoPubAdManager;

// The service layer's public ad interface (the game goes through TL_AdUtility).
class IAdManager {
public:
    // Virtual, so an implementation can be destroyed through this interface.
    virtual ~IAdManager() = default;

    // The event is returned by reference, so callers subscribe to the manager's own event and not
    // to a copy.
    virtual Engine::Event<std::string>& OnSdkInitializedEvent() = 0;
    virtual void InitializeMoPub(Engine::Component* container, const MoPubAdManagerConfig& moPubAdManagerConfig,
                                 bool isConsentGiven) = 0;
    virtual bool IsMoPubSdkInitialized() = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual void SetMopubStatus(bool enabled) = 0;
    virtual void Restart() = 0;

    virtual Engine::Event<std::string, float>& OnBannerLoadedEvent() = 0;
    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) = 0;
    // TL_AdUtility asks this before showing or hiding; when it is false, a show becomes a request.
    virtual bool IsBannerReady(const std::string& adUnitId) = 0;
    virtual bool IsBannerShown(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual bool IsBannerEnabled() = 0;
    virtual void DisableBanner() = 0;
    virtual void EnableBanner() = 0;

    // Unit id and result. There is no target here, so TL_AdUtility remembers it and adds it for
    // its own listeners.
    virtual Engine::Event<std::string, AdResult>& OnInterstitialShowEvent() = 0;
    virtual void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    // Leaves out the gap timer, so true does not promise that a show happens at once.
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void DisableInterstitial() = 0;
    virtual void EnableInterstitial() = 0;
    virtual bool IsInterstitialEnabled() = 0;

    // Unit id, placement and result; the placement lets a listener tell its own offer from
    // another's.
    virtual Engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() = 0;
    virtual void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    // from is the placement of the offer.
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    // Returned by value, so the caller's list does not follow later changes.
    virtual std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) = 0;
    virtual void SelectReward(const std::string& adUnitId, const Reward& reward) = 0;

    // The engine behind the facade; valid for the facade's life.
    virtual IMoPubAdManager& AdEngine() = 0;
};

} // namespace Vesperline::TransportLayer
