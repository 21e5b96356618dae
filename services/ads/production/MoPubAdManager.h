/*
 * Declares the ad manager that stands between the game and the mediation SDK and keeps its state
 * in per-unit maps keyed by ad unit id. Interstitial and rewarded units go through shared private
 * helpers that take a Kind, and Map turns that Kind into the record map to work on. Banners have
 * their own record map, a second map for the shown state, and their own handlers. Results leave
 * through four events stored inside the object, so callers subscribe through the references the
 * accessors return.
 */
#pragma once

#include "engine/json/Json.h"
#include "sdk/LaterFrame.h"

#include "services/ads/IMoPubAdManager.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
// Forward declarations are enough because these types appear below only as references.
class Context;
}
namespace Sdk {
class IAdMediationSdk;
struct ImpressionRecord;
}

namespace Vesperline::TransportLayer::Production {

// Drives the ad mediation SDK: one request record per configured unit, a
// request loop per interstitial or rewarded unit that retries with growing
// real-time waits until a fill, and one result per show. SDK exceptions stop
// here: they are logged with "MopubAdManager - {0}" and become ERROR.
class MoPubAdManager final : public IMoPubAdManager {
public:
    // The context, SDK and network settings are kept as references, so all three must outlive the
    // manager. A temporary passed as networks would leave _networks dangling.
    MoPubAdManager(Engine::Context& context, Sdk::IAdMediationSdk& sdk, const AdditionalNetworkConfig& networks);
    ~MoPubAdManager() override = default;

    void Initialize(Engine::Component* container, const std::string& anyAdUnitId, bool isConsentGiven) override;
    bool IsSdkInitialized() override;
    void EnableLocationSupport(bool enabled) override;
    void ReportApplicationOpen(const std::string& iTunesAppId) override;
    std::string GetSdkName() override;
    // Only stores the flag: no request loop is started or stopped here and no record is removed,
    // so IsBannerEnabled and IsInterstitialEnabled answer the same before and after.
    void SetStatus(bool enabled) override { isEnabled = enabled; }
    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override;

    Engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _onBannerLoaded; }
    void SetupBanner(const std::vector<std::string>& adUnitIds) override;
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize size) override;
    bool IsBannerReady(const std::string& adUnitId) override;
    bool IsBannerShown(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void RefreshBanner(const std::string& adUnitId, const std::string& keywords) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void DisableBanner() override;
    void EnableBanner(const std::vector<std::string>& adUnitIds) override;
    // Derived from the records, not from isEnabled: one configured banner unit gives true, an
    // empty map gives false.
    bool IsBannerEnabled() override { return !bannerAdUnitRequestMapping.empty(); }

    Engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _onInterstitialShow; }
    void SetupInterstitial(const std::vector<std::string>& adUnitIds) override;
    void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) override;
    void RequestInterstitialAd(const std::string& adUnitId) override;
    void ShowInterstitialAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DestroyInterstitialAd(const std::string& adUnitId) override;
    void DisableInterstitialAd() override;
    void EnableInterstitialAd(const std::vector<std::string>& adUnitIds) override;
    // Follows the same rule as banners, so emptying the interstitial map is what turns this false.
    bool IsInterstitialEnabled() override { return !interstitialAdUnitRequestMapping.empty(); }

    Engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override { return _onRewardedShow; }
    // Rich media has no records of its own; its unit ids take the rewarded setup path.
    void SetupRichMedia(const std::vector<std::string>& adUnitIds) override { SetupRewardedVideo(adUnitIds); }
    void SetupRewardedVideo(const std::vector<std::string>& adUnitIds) override;
    void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) override;
    void RequestRewardedVideo(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) override;
    void SelectReward(const std::string& adUnitId, const Reward& reward) override;

    Engine::Event<std::string>& OnMoPubSdkInitializedEvent() override { return _onSdkInitialized; }

    const AdRequestFillData* GetInterstitialFillData(const std::string& adUnitId) const;
    const AdRequestFillData* GetRewardedFillData(const std::string& adUnitId) const;
    // The unit's record, or nullptr when it is not configured (tests, tools).
    const AdRequestData* InterstitialRequest(const std::string& adUnitId) const;
    const AdRequestData* RewardedRequest(const std::string& adUnitId) const;
    const AdRequestData* BannerRequest(const std::string& adUnitId) const;
    // Returns the live list, not a copy, so a caller that needs stable values across a parameter
    // change must copy it.
    const std::vector<int>& InterstitialRequestIntervals() const { return interstitialRequestIntervals; }

    // The unit id is taken by value, so a routine that runs on after the call holds its own string
    // and does not depend on the caller's.
    Engine::Routine RequestInterstitialRoutine(std::string adUnitId, int intervalIndex);
    Engine::Routine RequestRewardedAdRoutine(std::string adUnitId, int intervalIndex);

private:
    // Banners have no Kind, so helpers that take one cannot reach the banner maps.
    enum class Kind { Interstitial, Rewarded };

    // Returns the map itself, so changes through the result reach the stored records. Whatever is
    // not Interstitial gets the rewarded map, so a new Kind needs its own case here.
    std::map<std::string, AdRequestData>& Map(Kind kind) {
        return kind == Kind::Interstitial ? interstitialAdUnitRequestMapping : rewardedAdUnitRequestMapping;
    }
    AdRequestData* Find(Kind kind, const std::string& adUnitId);
    bool IsUsable(Kind kind, const std::string& adUnitId);
    void StartRequest(Kind kind, const std::string& adUnitId);
    Engine::Routine RequestLoop(Kind kind, std::string adUnitId, int intervalIndex);
    void StopLoop(AdRequestData& data);
    void SubscribeEvents();
    void LogException(const std::exception& exception);
    // One step of an ad's life in the event trace ("AdRequested", "AdFilled", ...).
    void TraceAd(const char* event, const char* format, const std::string& adUnitId, Engine::Json facts = Engine::Json::object());
    void SendAnalyticEvent(const std::string& eventName);
    void SendAdStart(const std::string& adUnitId, Kind kind);

    void OnLoaded(Kind kind, const std::string& adUnitId);
    void OnFailed(Kind kind, const std::string& adUnitId, const std::string& error);
    void OnBannerLoaded(const std::string& adUnitId, float height);
    void OnBannerFailed(const std::string& adUnitId, const std::string& error);
    void OnImpressionTracked(const std::string& adUnitId, const Sdk::ImpressionRecord& record);
    void OnAdapterResponseTime(const std::string& adUnitId, double seconds);
    void OnRewardedClosed(const std::string& adUnitId);

    Engine::Context& _context;
    // Results of a show that failed inside the call go out on a later frame.
    Sdk::LaterFrame _later;
    Sdk::IAdMediationSdk& _sdk;
    const AdditionalNetworkConfig& _networks;

    // A raw pointer that the defaulted destructor does not delete; null until it is set.
    Engine::Component* container = nullptr;
    bool isEnabled = false;
    bool eventsSubscribed = false;
    // Nodes of a std::map do not move, so a pointer to one record survives the insertion of other
    // units but not the erasure of its own entry.
    std::map<std::string, AdRequestData> bannerAdUnitRequestMapping;
    std::map<std::string, bool> bannerAdUnitShownMapping;
    std::map<std::string, AdRequestData> interstitialAdUnitRequestMapping;
    // The braces make a list with one element, 0, so index 0 is valid before any parameters are
    // set. Parentheses would make an empty list.
    std::vector<int> interstitialRequestIntervals{0};
    std::map<std::string, AdRequestData> rewardedAdUnitRequestMapping;
    std::map<std::string, AdResult> rewardedAdUnitResultMapping;
    // A separate list that also starts as a single 0, so the two kinds of unit can wait
    // differently.
    std::vector<int> rewardedRequestIntervals{0};
    // One value for the whole manager, not one per unit: a later assignment replaces the earlier
    // one.
    std::string rewardedShowFrom;

    Engine::Event<std::string> _onSdkInitialized;
    Engine::Event<std::string, float> _onBannerLoaded;
    Engine::Event<std::string, AdResult> _onInterstitialShow;
    Engine::Event<std::string, std::string, AdResult> _onRewardedShow;
    // Declared last and so destroyed first, while the events and maps above still exist. Moving it
    // up would reverse that order.
    std::vector<Engine::Subscription> _sdkSubscriptions;
};

} // namespace Vesperline::TransportLayer::Production
