/*
 * Defines the engine that the ad facade drives. It works on bare unit ids, grouped by kind through
 * the Setup calls, where the facade takes whole configuration entries. Beyond the facade's calls
 * it offers restarts for a single kind, banner refresh with keywords and destruction of an
 * interstitial. Outcomes are reported through events, since the request and show calls return
 * nothing.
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

// The ad engine: request loops, readiness and shows of every configured unit.
// Only the ad facade calls it.
class IMoPubAdManager {
public:
    // Virtual, so an implementation can be destroyed through this interface.
    virtual ~IMoPubAdManager() = default;

    // container hosts the request loops; it must outlive them (the service
    // root's ad-engine routine host does).
    virtual void Initialize(Engine::Component* container, const std::string& anyAdUnitId, bool isConsentGiven) = 0;
    // Initialize returns nothing, so completion is learned here or from
    // OnMoPubSdkInitializedEvent.
    virtual bool IsSdkInitialized() = 0;
    virtual void EnableLocationSupport(bool enabled) = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual std::string GetSdkName() = 0;
    virtual void SetStatus(bool enabled) = 0;
    virtual void Restart() = 0;
    // The three restarts below split Restart by kind, so one kind can be restarted without asking
    // for the others.
    virtual void RestartInterstitial() = 0;
    virtual void RestartRewardedVideo() = 0;
    virtual void RestartBanner() = 0;

    virtual Engine::Event<std::string, float>& OnBannerLoadedEvent() = 0;
    // Takes a list of ids, whereas the request and show calls name one unit each.
    virtual void SetupBanner(const std::vector<std::string>& adUnitIds) = 0;
    virtual void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize size) = 0;
    virtual bool IsBannerReady(const std::string& adUnitId) = 0;
    virtual bool IsBannerShown(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void DisableBanner() = 0;
    // Enabling needs the unit ids again, while disabling takes none. The facade's EnableBanner has
    // no parameter, so the code behind it must have the list at hand.
    virtual void EnableBanner(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsBannerEnabled() = 0;

    // Carries the unit id and the result only; this interface knows nothing of a target.
    virtual Engine::Event<std::string, AdResult>& OnInterstitialShowEvent() = 0;
    virtual void SetupInterstitial(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestInterstitialAd(const std::string& adUnitId) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
    // Readiness leaves out the gap timer, so a loaded ad may be ready and still be held back.
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void DestroyInterstitialAd(const std::string& adUnitId) = 0;
    virtual void DisableInterstitialAd() = 0;
    // As with banners, the caller supplies the ids on enabling.
    virtual void EnableInterstitialAd(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInterstitialEnabled() = 0;

    // Unit id, placement and result, in the order TL_AdUtility's rewarded handler takes them.
    virtual Engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() = 0;
    virtual void SetupRichMedia(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetupRewardedVideo(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) = 0;
    virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
    // from is the placement, which the show event has a string for as well.
    virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    virtual std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) = 0;
    // Takes a whole Reward, label and amount, as GetAvailableRewards lists them.
    virtual void SelectReward(const std::string& adUnitId, const Reward& reward) = 0;

    // The facade has an event of the same type under the name OnSdkInitializedEvent.
    virtual Engine::Event<std::string>& OnMoPubSdkInitializedEvent() = 0;
};

} // namespace Vesperline::TransportLayer
