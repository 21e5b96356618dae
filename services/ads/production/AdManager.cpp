/*
 * Connects game calls to the ad engine and adds reporting and gating on top. The constructor
 * forwards the engine's events to the public ones, and InitializeMoPub turns the config into id
 * lists and sets up the engine's ad formats. Each show method first reports the opportunity, then
 * asks the engine whether an ad is there, and only then shows it. Failures while sending analytics
 * are logged and do not reach the caller.
 */
#include "services/ads/production/AdManager.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextFormat.h"
#include "services/ads/IMoPubAdManager.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/apptracking/IAppTrackingManager.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

namespace Vesperline::TransportLayer::Production {
namespace {

// Keeps the order of the config and does not remove duplicates or empty ids.
std::vector<std::string> Ids(const std::vector<AdInfo>& units) {
    std::vector<std::string> ids;
    ids.reserve(units.size());
    for (const auto& unit : units) {
        ids.push_back(unit.id);
    }
    return ids;
}

} // namespace

AdManager::AdManager(Engine::Context& context, std::unique_ptr<IMoPubAdManager> engine)
    : _context(context), MoPubAdManager(std::move(engine)) {
    // From here on the member has to be used, since the engine parameter was moved from and is
    // null. The handlers capture this, so the manager must stay at its address.
    auto& s = _engineSubscriptions;
    s.push_back(MoPubAdManager->OnMoPubSdkInitializedEvent().Subscribe([this](std::string unit) {
        if (_onSdkInitialized.HasSubscribers()) {
            _onSdkInitialized.Raise(unit);
        }
    }));
    s.push_back(MoPubAdManager->OnInterstitialShowEvent().Subscribe([this](std::string unit, AdResult result) {
        if (_onInterstitialShow.HasSubscribers()) {
            _onInterstitialShow.Raise(unit, result);
        }
    }));
    s.push_back(MoPubAdManager->OnRewardedVideoShowEvent().Subscribe([this](std::string unit, std::string from, AdResult result) {
        if (_onRewardedShow.HasSubscribers()) {
            _onRewardedShow.Raise(unit, from, result);
        }
    }));
    s.push_back(MoPubAdManager->OnBannerLoadedEvent().Subscribe([this](std::string unit, float height) {
        if (_onBannerLoaded.HasSubscribers()) {
            _onBannerLoaded.Raise(unit, height);
        }
    }));
}

void AdManager::InitializeMoPub(Engine::Component* container, const MoPubAdManagerConfig& config, bool isConsentGiven) {
    // A null container only skips the renaming; it is still passed on to the engine.
    if (container != nullptr) {
        container->Owner().Name = "MoPubAdManagerCoroutineRunner";
    }
    // The lists are kept as members because EnableInterstitial and the header's EnableBanner hand
    // them to the engine again later.
    interstitialMoPubAdUnits = Ids(config.InterstitialAdUnits);
    rewardedVideoMoPubAdUnits = Ids(config.RewardedAdUnits);
    bannerMoPubAdUnits = Ids(config.BannerAdUnits);
    rewardedRichMediaMoPubAdUnits = Ids(config.RichMediaAdUnits);
    std::string anyAdUnitId;
    // Takes the first id of the first list that has one. With no interstitials and rewarded units
    // {"a", "b"} the result is "a".
    for (const auto* list : {&interstitialMoPubAdUnits, &rewardedVideoMoPubAdUnits, &bannerMoPubAdUnits, &rewardedRichMediaMoPubAdUnits}) {
        if (!list->empty()) {
            anyAdUnitId = list->front();
            break;
        }
    }
    // Without an id the engine is neither initialized nor given any units.
    if (anyAdUnitId.empty()) {
        return;
    }
    try {
        // Initialize comes before the set-up calls, which register the units of each format. An
        // exception from one call skips those after it.
        MoPubAdManager->Initialize(container, anyAdUnitId, isConsentGiven);
        MoPubAdManager->SetupInterstitial(interstitialMoPubAdUnits);
        MoPubAdManager->SetupRewardedVideo(rewardedVideoMoPubAdUnits);
        MoPubAdManager->SetupBanner(bannerMoPubAdUnits);
        MoPubAdManager->SetupRichMedia(rewardedRichMediaMoPubAdUnits);
    } catch (const std::exception&) {
        // The engine catches its SDK calls; anything left is dropped here.
    }
}

void AdManager::SendAnalyticEvent(const std::string& eventName, const std::string& field, float time) {
    try {
        if (TransportLayer::AnalyticManager) {
            // The value goes out twice, once as the event's number to GameAnalytics and once as a
            // named parameter. If the first call throws, the second is not made.
            TransportLayer::AnalyticManager->SendEvent(eventName, time, {AnalyticPlatform::GameAnalytics});
            TransportLayer::AnalyticManager->SendEvent(eventName, EventParameters{{field, time}});
        }
    } catch (const std::exception&) {
        _context.GetLog().Warning("Send Analytic exception - AdManager");
    }
}

void AdManager::SendAppTrackingAnalyticEvent(const std::string& eventName, const std::string& label, float time) {
    try {
        if (TransportLayer::AppTrackingManager) {
            AppTrackingEvent event(eventName);
            // The time is sent as text with the device's decimal separator, so the receiver may
            // see a comma or a point.
            event.addCallbackParameter(label, Engine::TextFormat::Fixed(time, 2, _context.Device().DecimalSeparator));
            TransportLayer::AppTrackingManager->TrackEvent(event);
        }
    } catch (const std::exception&) {
        _context.GetLog().Warning("Send App Tracking Analytic exception - AdManager");
    }
}

// The caller passes the time stamp of its ad type, so interstitial and rewarded attempts are
// measured apart. With attempts at 12.0, 12.6 and 13.5 seconds, the first is sent as "first" 12.0,
// the second is dropped, and the third is sent as "gap" 1.5. A dropped attempt leaves the stamp
// alone, so quick repeats do not push the next report back.
void AdManager::ReportOpportunity(float& lastAttemptTime, const char* analyticEvent, const std::string& token) {
    const float now = static_cast<float>(_context.GetTime().UnscaledTime());
    if (now - lastAttemptTime <= 1.0f) {
        return;
    }
    const float previous = lastAttemptTime;
    lastAttemptTime = now;
    // Exact comparison works here because -1 is only ever stored as the initial literal.
    if (previous != -1.0f) {
        SendAppTrackingAnalyticEvent(token, "gap", now - previous);
        SendAnalyticEvent(analyticEvent, "gap", now - previous);
    } else {
        SendAppTrackingAnalyticEvent(token, "first", now);
        SendAnalyticEvent(analyticEvent, "first", now);
    }
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (isInterstitialDisabled) {
        return;
    }
    // The token matters only when the tracking manager exists; the send method checks for it
    // again.
    const std::string token =
        TransportLayer::AppTrackingManager ? TransportLayer::AppTrackingManager->GetInterstitialOpportunityEventId() : "";
    // Reported before the readiness and gap checks, so an attempt counts even when no ad can be
    // shown. Attempts while disabled returned above and do not count.
    ReportOpportunity(lastIntShowAttemptTime, "AD_INT_OPP", token);
    // Without the utility manager there is no gap timer to hold the ad back.
    const TransportLayerUtilityManager* utility = TransportLayerUtilityManager::Instance();
    const bool gapPassed = utility == nullptr || utility->CanShowInterstitial();
    if (MoPubAdManager->IsInterstitialReady(adUnitId) && gapPassed) {
        MoPubAdManager->ShowInterstitialAd(adUnitId);
    }
}

bool AdManager::IsInterstitialReady(const std::string& adUnitId) {
    return !isInterstitialDisabled && MoPubAdManager->IsInterstitialReady(adUnitId);
}

void AdManager::DisableInterstitial() {
    // The engine drops its interstitial records here, along with any loaded ad.
    MoPubAdManager->DisableInterstitialAd();
    isInterstitialDisabled = true;
}

void AdManager::EnableInterstitial() {
    // Registers the ids again after a disable. The engine starts with new records, so an ad has to
    // be requested before one is ready.
    MoPubAdManager->EnableInterstitialAd(interstitialMoPubAdUnits);
    isInterstitialDisabled = false;
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    const std::string token =
        TransportLayer::AppTrackingManager ? TransportLayer::AppTrackingManager->GetRewardedOpportunityEventId() : "";
    // Rewarded videos have no switch and no gap timer; only the engine's answer decides after the
    // report.
    ReportOpportunity(lastRewShowAttemptTime, "AD_REW_OPP", token);
    if (MoPubAdManager->HasRewardedVideo(adUnitId)) {
        MoPubAdManager->ShowRewardedVideo(adUnitId, from);
    }
}

} // namespace Vesperline::TransportLayer::Production
