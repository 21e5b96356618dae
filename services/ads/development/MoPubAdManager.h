/*
 * Imitates ad loading and showing for interstitials and rewarded videos, while banners stay inert:
 * their requests do nothing and they report not ready, not shown and not enabled. Each of the two
 * live formats has its own map of ad unit records, its own wait list and its own show event.
 * Requests for both go through StartRequest, which is told the format by the map and flag it
 * receives. Initialize supplies the component and SetStatus the enabled flag, but IsSdkInitialized
 * answers true even before either call.
 */
#pragma once

#include "sdk/LaterFrame.h"
#include "services/ads/IMoPubAdManager.h"

#include <map>

namespace Engine {
class Context;
}

namespace Vesperline::TransportLayer::Development {

// The request loops and interval handling of the production engine without
// an SDK: each wait ends in a simulated outcome drawn from the context's
// Random (below 85 of 100 filled, below 95 no fill, otherwise an error).
class MoPubAdManager final : public IMoPubAdManager {
public:
    explicit MoPubAdManager(Engine::Context& context);

    // Keeps just the component; the ad unit and the consent flag have no effect here, and
    // _onSdkInitialized is not raised by this call.
    void Initialize(Engine::Component* container, const std::string&, bool) override { _container = container; }
    bool IsSdkInitialized() override { return true; }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string GetSdkName() override { return "TestSDK"; }
    void SetStatus(bool enabled) override { _isEnabled = enabled; }
    bool IsEnabled() const { return _isEnabled; }
    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override {}

    Engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _onBannerLoaded; }
    void SetupBanner(const std::vector<std::string>&) override {}
    void RequestBanner(const std::string&, AdPosition, MaxAdSize) override {}
    bool IsBannerReady(const std::string&) override { return false; }
    bool IsBannerShown(const std::string&) override { return false; }
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void RefreshBanner(const std::string&, const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    void DisableBanner() override {}
    void EnableBanner(const std::vector<std::string>&) override {}
    bool IsBannerEnabled() override { return false; }

    Engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _onInterstitialShow; }
    void SetupInterstitial(const std::vector<std::string>& adUnitIds) override { EnableInterstitialAd(adUnitIds); }
    // An empty list becomes {0}, so an index clamped to the list always has an element to read.
    void SetInterstitialParameters(const std::vector<int>& intervals) override { _interstitialIntervals = intervals.empty() ? std::vector<int>{0} : intervals; }
    // The map and the flag must agree: true goes with _interstitials, false with _rewarded.
    void RequestInterstitialAd(const std::string& adUnitId) override { StartRequest(_interstitials, adUnitId, true); }
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const std::vector<std::string>& adUnitIds) override;
    // Enabled here means that at least one unit is registered; the flag from SetStatus plays no
    // part.
    bool IsInterstitialEnabled() override { return !_interstitials.empty(); }

    Engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override { return _onRewardedShow; }
    void SetupRichMedia(const std::vector<std::string>& adUnitIds) override { SetupRewardedVideo(adUnitIds); }
    void SetupRewardedVideo(const std::vector<std::string>& adUnitIds) override;
    void SetRewardedVideoParameters(const std::vector<int>& intervals) override { _rewardedIntervals = intervals.empty() ? std::vector<int>{0} : intervals; }
    void RequestRewardedVideo(const std::string& adUnitId) override { StartRequest(_rewarded, adUnitId, false); }
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string&) override { return {Reward{.Label = "test", .Amount = 0}}; }
    void SelectReward(const std::string&, const Reward&) override {}

    Engine::Event<std::string>& OnMoPubSdkInitializedEvent() override { return _onSdkInitialized; }

private:
    void StartRequest(std::map<std::string, AdRequestData>& map, const std::string& adUnitId, bool interstitial);
    // The id is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference could dangle once the caller has returned and the loop is still waiting.
    Engine::Routine RequestLoop(bool interstitial, std::string adUnitId, int intervalIndex);
    void Stop(AdRequestData& data);

    Engine::Context& _context;
    // Show results come on the next frame, as an SDK's callbacks do.
    Sdk::LaterFrame _later;
    // Null until Initialize is called; not owned by this class.
    Engine::Component* _container = nullptr;
    bool _isEnabled = false;
    // Keyed by ad unit id. Adding units to a std::map leaves pointers to existing records valid,
    // but erasing or clearing ends them.
    std::map<std::string, AdRequestData> _interstitials;
    std::map<std::string, AdRequestData> _rewarded;
    std::vector<int> _interstitialIntervals{0};
    std::vector<int> _rewardedIntervals{0};
    Engine::Event<std::string> _onSdkInitialized;
    Engine::Event<std::string, float> _onBannerLoaded;
    Engine::Event<std::string, AdResult> _onInterstitialShow;
    Engine::Event<std::string, std::string, AdResult> _onRewardedShow;
};

} // namespace Vesperline::TransportLayer::Development
