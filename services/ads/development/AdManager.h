/*
 * An ad manager that keeps its state in a few flags, so a request involves no waiting. Banners
 * have a ready and a shown flag for each unit, while interstitials share one switch and rewarded
 * videos have none. Interstitial and rewarded shows come back as events through _later. Status and
 * interval settings are passed to _engine, a separate manager whose loaded ads play no part in the
 * shows made here.
 */
#pragma once

#include "sdk/LaterFrame.h"
#include "services/ads/IAdManager.h"
#include "services/ads/development/MoPubAdManager.h"

#include <map>

namespace Engine {
class Context;
}

namespace Vesperline::TransportLayer::Development {

// Answers without an SDK, on the next frame as an SDK's callbacks come:
// interstitials close, rewarded videos pay unless a draw of 0 to 99 is at
// most 10. No opportunity reporting.
class AdManager final : public IAdManager {
public:
    explicit AdManager(Engine::Context& context);

    Engine::Event<> Restarted;

    Engine::Event<std::string>& OnSdkInitializedEvent() override { return _onSdkInitialized; }
    void InitializeMoPub(Engine::Component* container, const MoPubAdManagerConfig& config, bool isConsentGiven) override;
    // True even before InitializeMoPub, so code that polls this does not wait.
    bool IsMoPubSdkInitialized() override { return true; }
    void ReportApplicationOpen(const std::string&) override {}
    void SetMopubStatus(bool enabled) override { _engine.SetStatus(enabled); }
    // Leaves the flags and _engine as they are; the reaction is up to the subscribers.
    void Restart() override { Restarted.Raise(); }

    Engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _onBannerLoaded; }
    // Ready at once, whatever the position and size. With TL_AdUtility::ShowBanner, the first call
    // for a unit therefore only requests it and the second shows it.
    void RequestBanner(const std::string& adUnitId, AdPosition, MaxAdSize) override { _bannerReady[adUnitId] = true; }
    // Indexing adds a false entry for an unknown unit, so even a query can grow the map.
    bool IsBannerReady(const std::string& adUnitId) override { return _bannerReady[adUnitId]; }
    bool IsBannerShown(const std::string& adUnitId) override { return _bannerShown[adUnitId]; }
    void ShowBanner(const std::string& adUnitId) override { _bannerShown[adUnitId] = true; }
    // Keeps the ready flag, so the banner can be shown again without a request; DestroyBanner
    // clears both flags and makes a new request necessary.
    void HideBanner(const std::string& adUnitId) override { _bannerShown[adUnitId] = false; }
    void DestroyBanner(const std::string& adUnitId) override { _bannerReady[adUnitId] = _bannerShown[adUnitId] = false; }
    bool IsBannerEnabled() override { return _bannerEnabled; }
    // Changes only what IsBannerEnabled reports; the ready and shown flags stay as they were.
    void DisableBanner() override { _bannerEnabled = false; }
    void EnableBanner() override { _bannerEnabled = true; }

    Engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _onInterstitialShow; }
    void SetInterstitialParameters(const std::vector<int>& intervals) override { _engine.SetInterstitialParameters(intervals); }
    void RequestInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string& adUnitId) override;
    // Depends on the switch alone, not on the unit or an earlier request, which is why
    // RequestInterstitialAd has nothing to do.
    bool IsInterstitialReady(const std::string&) override { return !_interstitialDisabled; }
    void DisableInterstitial() override { _interstitialDisabled = true; }
    void EnableInterstitial() override { _interstitialDisabled = false; }
    bool IsInterstitialEnabled() override { return !_interstitialDisabled; }

    Engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override { return _onRewardedShow; }
    void SetRewardedVideoParameters(const std::vector<int>& intervals) override { _engine.SetRewardedVideoParameters(intervals); }
    void RequestRewardedVideo(const std::string&) override {}
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    // With this manager, TL_AdUtility::ShowRewardedPrivate never takes its request branch.
    bool HasRewardedVideo(const std::string&) override { return true; }
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {Reward{.Label = "test", .Amount = 0}}; }
    void SelectReward(const std::string&, const Reward&) override {}

    IMoPubAdManager& AdEngine() override { return _engine; }

private:
    Engine::Context& _context;
    MoPubAdManager _engine;
    Sdk::LaterFrame _later;
    std::vector<std::string> _interstitialUnits;
    std::vector<std::string> _rewardedUnits;
    std::vector<std::string> _bannerUnits;
    std::map<std::string, bool> _bannerReady;
    std::map<std::string, bool> _bannerShown;
    bool _bannerEnabled = true;
    bool _interstitialDisabled = false;
    Engine::Event<std::string> _onSdkInitialized;
    Engine::Event<std::string, float> _onBannerLoaded;
    Engine::Event<std::string, AdResult> _onInterstitialShow;
    Engine::Event<std::string, std::string, AdResult> _onRewardedShow;
};

} // namespace Vesperline::TransportLayer::Development
