/*
 * Declares the manager that stands between callers and the engine it owns. Many methods hand
 * straight over to the engine; the ones with their own logic are the interstitial switch, the show
 * methods with their opportunity reports, and the set-up that stores the id lists. Results come
 * back through events of this class, so callers need not subscribe to the engine.
 */
#pragma once

#include "services/ads/IAdManager.h"
#include "services/ads/IMoPubAdManager.h"

#include <memory>

namespace Engine {
class Context;
}

namespace Vesperline::TransportLayer::Production {

// The public ad interface: turns the unit asset into id lists, starts the
// engine, reports every show attempt as an opportunity, and gates
// interstitials by its switch and the root's gap timer.
class AdManager final : public IAdManager {
public:
    // Owns the engine for its whole life.
    AdManager(Engine::Context& context, std::unique_ptr<IMoPubAdManager> engine);

    Engine::Event<std::string>& OnSdkInitializedEvent() override { return _onSdkInitialized; }
    void InitializeMoPub(Engine::Component* container, const MoPubAdManagerConfig& moPubAdManagerConfig,
                         bool isConsentGiven) override;
    bool IsMoPubSdkInitialized() override { return MoPubAdManager->IsSdkInitialized(); }
    void ReportApplicationOpen(const std::string& iTunesAppId) override { MoPubAdManager->ReportApplicationOpen(iTunesAppId); }
    // The production engine ignores requests and shows until this was called with true.
    void SetMopubStatus(bool enabled) override { MoPubAdManager->SetStatus(enabled); }
    void Restart() override { MoPubAdManager->Restart(); }

    Engine::Event<std::string, float>& OnBannerLoadedEvent() override { return _onBannerLoaded; }
    void RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize adSize) override {
        MoPubAdManager->RequestBanner(adUnitId, position, adSize);
    }
    bool IsBannerReady(const std::string& adUnitId) override { return MoPubAdManager->IsBannerReady(adUnitId); }
    bool IsBannerShown(const std::string& adUnitId) override { return MoPubAdManager->IsBannerShown(adUnitId); }
    void ShowBanner(const std::string& adUnitId) override { MoPubAdManager->ShowBanner(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { MoPubAdManager->HideBanner(adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override { MoPubAdManager->DestroyBanner(adUnitId); }
    bool IsBannerEnabled() override { return MoPubAdManager->IsBannerEnabled(); }
    void DisableBanner() override { MoPubAdManager->DisableBanner(); }
    // The stored ids are passed along because the production engine forgets its banner units when
    // banners are disabled.
    void EnableBanner() override { MoPubAdManager->EnableBanner(bannerMoPubAdUnits); }

    Engine::Event<std::string, AdResult>& OnInterstitialShowEvent() override { return _onInterstitialShow; }
    void SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) override {
        MoPubAdManager->SetInterstitialParameters(requestWaitIntervals);
    }
    void RequestInterstitialAd(const std::string& adUnitId) override { MoPubAdManager->RequestInterstitialAd(adUnitId); }
    void ShowInterstitialAd(const std::string& adUnitId) override;
    // Needs both the switch of this class and a loaded ad in the engine.
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void DisableInterstitial() override;
    void EnableInterstitial() override;
    // Answers from this class's own switch and does not ask the engine.
    bool IsInterstitialEnabled() override { return !isInterstitialDisabled; }
    // Not part of IAdManager, so it can be called only through this class.
    void DestroyInterstitialAd(const std::string& adUnitId) { MoPubAdManager->DestroyInterstitialAd(adUnitId); }

    Engine::Event<std::string, std::string, AdResult>& OnRewardedVideoShowEvent() override { return _onRewardedShow; }
    void SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) override {
        MoPubAdManager->SetRewardedVideoParameters(requestWaitIntervals);
    }
    void RequestRewardedVideo(const std::string& adUnitId) override { MoPubAdManager->RequestRewardedVideo(adUnitId); }
    void ShowRewardedVideo(const std::string& adUnitId, const std::string& from) override;
    bool HasRewardedVideo(const std::string& adUnitId) override { return MoPubAdManager->HasRewardedVideo(adUnitId); }
    std::vector<Reward> GetAvailableRewards(const std::string& adUnitId) override {
        return MoPubAdManager->GetAvailableRewards(adUnitId);
    }
    void SelectReward(const std::string& adUnitId, const Reward& reward) override { MoPubAdManager->SelectReward(adUnitId, reward); }

    // Valid as long as this manager lives. Shows made directly on the engine pass by the switch,
    // the gap timer and the opportunity report.
    IMoPubAdManager& AdEngine() override { return *MoPubAdManager; }

    void SendAnalyticEvent(const std::string& eventName, const std::string& field, float time);
    void SendAppTrackingAnalyticEvent(const std::string& eventName, const std::string& label, float time);

private:
    // Reports an attempt more than a second after the last reported one.
    void ReportOpportunity(float& lastAttemptTime, const char* analyticEvent, const std::string& token);

    Engine::Context& _context;
    // Shares its name with a class, so inside this class the plain name means the member. It has
    // to be set, because the constructor and the forwarding methods use it without a null check.
    std::unique_ptr<IMoPubAdManager> MoPubAdManager;
    // The id lists are empty until InitializeMoPub has run; enabling interstitials or banners
    // before that registers no units.
    std::vector<std::string> interstitialMoPubAdUnits;
    std::vector<std::string> rewardedVideoMoPubAdUnits;
    std::vector<std::string> bannerMoPubAdUnits;
    std::vector<std::string> rewardedRichMediaMoPubAdUnits;
    // -1 stands for no attempt reported yet. ReportOpportunity compares with exactly this value to
    // choose between "first" and "gap".
    float lastIntShowAttemptTime = -1.0f;
    float lastRewShowAttemptTime = -1.0f;
    // Starts false, so interstitials are allowed without a call to EnableInterstitial.
    bool isInterstitialDisabled = false;

    Engine::Event<std::string> _onSdkInitialized;
    Engine::Event<std::string, float> _onBannerLoaded;
    Engine::Event<std::string, AdResult> _onInterstitialShow;
    Engine::Event<std::string, std::string, AdResult> _onRewardedShow;
    // Declared last and so destroyed first, while the engine and the events that the handlers use
    // still exist.
    std::vector<Engine::Subscription> _engineSubscriptions;
};

} // namespace Vesperline::TransportLayer::Production
