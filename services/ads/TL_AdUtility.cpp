/*
 * Static front between the game and the ad manager. A show call answers with readiness at once;
 * the show itself goes through ShowRewardedPrivate or ShowInterstitialPrivate, either directly or
 * after a real-time delay. Those two count a ready ad, or request one if none is ready, and then
 * call the manager. Results come in through the two Handle functions, which raise the public event
 * and then request the next ad. A missing unit or manager turns the calls to the manager into
 * no-ops.
 */
#include "services/ads/TL_AdUtility.h"

#include "engine/app/Context.h"
#include "services/ads/IAdManager.h"
#include "services/apptracking/TL_AppTrackingAnalyticUtility.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {
namespace {

constexpr double InitialRequestDelay = 6.0;

// The pointer goes into the configuration's own list, so use it at once and do not keep it; null
// means the list has no unit.
const std::string* FirstUnit(const std::vector<AdInfo>& units) { return units.empty() ? nullptr : &units.front().id; }
const std::string* FirstInterstitial() { return FirstUnit(TransportLayer::MoPubAdManagerConfig.InterstitialAdUnits); }
const std::string* FirstRewarded() { return FirstUnit(TransportLayer::MoPubAdManagerConfig.RewardedAdUnits); }
const std::string* FirstBanner() { return FirstUnit(TransportLayer::MoPubAdManagerConfig.BannerAdUnits); }

// Runs the action after that many real-time seconds, whatever the time scale.
void AfterRealSeconds(float seconds, std::function<void()> action) {
    // Without a service context the action is dropped, not run early.
    if (Engine::Context* context = TransportLayer::ServiceContext()) {
        context->Tweens().DelayedCall(seconds, std::move(action)).SetTime(Engine::TweenTime::Real);
    }
}

float AdShowDelay() { return TransportLayer::AdTiming().AdShowWithADelayAmount; }

} // namespace

bool TL_AdUtility::ShowRewardedAd(const std::string& from) {
    if (AdShowDelay() > 0.0f) {
        // Sampled before the wait, because the caller needs its answer now and the lambda needs to
        // know what that answer was.
        const bool available = HasRewardedVideo();
        AfterRealSeconds(AdShowDelay(), [from, available] {
            // The caller was told a video is coming and waits for its result:
            // when the video has gone meanwhile, that result is an error.
            if (!ShowRewardedPrivate(from) && available) {
                // Looked up again when the delay ends, since the pointer from FirstRewarded is not
                // meant to outlive a call.
                const std::string* unit = FirstRewarded();
                // Raised directly and not through HandleRewardedAdShow: if there is a unit and a
                // manager, ShowRewardedPrivate has already requested the next video.
                OnRewardedAdWatched.Raise(unit != nullptr ? *unit : std::string(), from, AdResult::ERROR);
            }
        });
        return available;
    }
    return ShowRewardedPrivate(from);
}

bool TL_AdUtility::ShowRewardedPrivate(const std::string& from) {
    _rewardedFrom = from;
    const std::string* unit = FirstRewarded();
    if (unit == nullptr || !TransportLayer::AdManager) {
        return false;
    }
    bool available = false;
    if (TransportLayer::AdManager->HasRewardedVideo(*unit)) {
        // Counted on readiness, before the show, so the count does not depend on how the video
        // ends.
        TL_AppTrackingAnalyticUtility::SetRewardedAdCount();
        available = true;
    } else {
        RequestRewardedAd();
    }
    TransportLayer::AdManager->ShowRewardedVideo(*unit, from);
    return available;
}

bool TL_AdUtility::HasRewardedVideo() {
    const std::string* unit = FirstRewarded();
    return unit != nullptr && TransportLayer::AdManager && TransportLayer::AdManager->HasRewardedVideo(*unit);
}

void TL_AdUtility::RequestRewardedAd() {
    if (const std::string* unit = FirstRewarded(); unit != nullptr && TransportLayer::AdManager) {
        TransportLayer::AdManager->RequestRewardedVideo(*unit);
    }
}

bool TL_AdUtility::ShowInterstitialAd(const std::string& /*target*/) {
    if (AdShowDelay() > 0.0f) {
        // Unlike the rewarded path, no error is raised if the ad has gone after the wait; the
        // delayed call then requests another.
        AfterRealSeconds(AdShowDelay(), [] { ShowInterstitialPrivate(""); });
        return IsInterstitialReady();
    }
    return ShowInterstitialPrivate("");
}

bool TL_AdUtility::ShowInterstitialPrivate(const std::string& target) {
    const std::string* unit = FirstInterstitial();
    if (unit == nullptr || !TransportLayer::AdManager) {
        return false;
    }
    // Kept for HandleInterstitialAdShow, whose arguments carry no target. There is one slot, so a
    // later show overwrites it.
    _interstitialTarget = target;
    bool ready = false;
    if (TransportLayer::AdManager->IsInterstitialReady(*unit)) {
        // Readiness leaves out the gap timer: an ad the gap holds back still counts.
        TL_AppTrackingAnalyticUtility::SetInterstitialAdCount();
        ready = true;
    } else {
        RequestInterstitialAd();
    }
    TransportLayer::AdManager->ShowInterstitialAd(*unit);
    return ready;
}

bool TL_AdUtility::IsInterstitialReady() {
    const std::string* unit = FirstInterstitial();
    return unit != nullptr && TransportLayer::AdManager && TransportLayer::AdManager->IsInterstitialReady(*unit);
}

void TL_AdUtility::RequestInterstitialAd() {
    if (const std::string* unit = FirstInterstitial(); unit != nullptr && TransportLayer::AdManager) {
        TransportLayer::AdManager->RequestInterstitialAd(*unit);
    }
}

void TL_AdUtility::RequestBanner() {
    if (const std::string* unit = FirstBanner(); unit != nullptr && TransportLayer::AdManager) {
        TransportLayer::AdManager->RequestBanner(*unit, AdPosition::BottomCenter, MaxAdSize::Width320Height50);
    }
}

void TL_AdUtility::ShowBanner() {
    const std::string* unit = FirstBanner();
    if (unit == nullptr || !TransportLayer::AdManager) {
        return;
    }
    // A banner that is not ready is only requested; this function does not come back to show it.
    if (!TransportLayer::AdManager->IsBannerReady(*unit)) {
        RequestBanner();
    } else {
        TransportLayer::AdManager->ShowBanner(*unit);
    }
}

void TL_AdUtility::HideBanner() {
    const std::string* unit = FirstBanner();
    if (unit != nullptr && TransportLayer::AdManager && TransportLayer::AdManager->IsBannerReady(*unit)) {
        TransportLayer::AdManager->HideBanner(*unit);
    }
}

void TL_AdUtility::HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result) {
    OnRewardedAdWatched.Raise(unitId, from, result);
    RequestRewardedAd();
}

void TL_AdUtility::HandleInterstitialAdShow(const std::string& unitId, AdResult result) {
    OnInterstitialAdWatched.Raise(unitId, _interstitialTarget, result);
    RequestInterstitialAd();
}

// Units and manager are looked up after the wait, so whatever is set up during it still counts. A
// kind without a unit is skipped and the others go on.
Engine::Routine TL_AdUtility::InitialAdRequestRoutine() {
    co_await Engine::Wait::RealSeconds{InitialRequestDelay};
    RequestBanner();
    RequestRewardedAd();
    RequestInterstitialAd();
}

// A show already waiting in AfterRealSeconds is not cancelled by this.
void TL_AdUtility::Reset() {
    OnRewardedAdWatched.Clear();
    OnInterstitialAdWatched.Clear();
    _rewardedFrom.clear();
    _interstitialTarget.clear();
}

} // namespace Vesperline::TransportLayer
