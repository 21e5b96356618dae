/*
 * Passes ad show events to TL_AdUtility and keeps the timer that spaces interstitials. Awake
 * subscribes only if the ad manager already exists, so services must be created first. Start
 * launches the first ad requests and the timer routine; CanShowInterstitial compares the timer
 * with the gap, and a show event sets it back.
 */
#include "services/transportlayer/TransportLayerUtilityManager.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "services/ads/IAdManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {
namespace {

// Keeps the float from growing without end.
constexpr float TimerCap = 9999.0f;

} // namespace

void TransportLayerUtilityManager::Awake() {
    // Start and OnDestroy compare instance with this, so a duplicate starts no routines and leaves
    // the real pointer alone.
    if (instance != nullptr) {
        GetScene().Destroy(Owner());
        return;
    }
    instance = this;
    Owner().Name = "TransportLayerUtilityManager";
    if (TransportLayer::AdManager) {
        IAdManager& ads = *TransportLayer::AdManager;
        _subscriptions.push_back(ads.OnRewardedVideoShowEvent().Subscribe(
            [](std::string unit, std::string from, AdResult result) { TL_AdUtility::HandleRewardedAdShow(unit, from, result); }));
        _subscriptions.push_back(ads.OnInterstitialShowEvent().Subscribe(
            [](std::string unit, AdResult result) { TL_AdUtility::HandleInterstitialAdShow(unit, result); }));
        // A second listener on the same event: the one above informs the ad utility, this one
        // restarts the gap.
        _subscriptions.push_back(ads.OnInterstitialShowEvent().Subscribe(
            [this](std::string unit, AdResult result) { HandleInterstitialAdShow(unit, result); }));
    }
}

void TransportLayerUtilityManager::Start() {
    if (instance != this) {
        return;
    }
    StartRoutine(TL_AdUtility::InitialAdRequestRoutine());
    StartRoutine(InterstitialGapController());
}

void TransportLayerUtilityManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

Engine::Routine TransportLayerUtilityManager::InterstitialGapController() {
    // A gap of 0 or less needs no counting: the timer stays at 0, which already passes
    // CanShowInterstitial.
    if (TransportLayer::AdTiming().InterstitialShowGap <= 0.0f) {
        co_await Engine::Wait::EndOfFrame{};
        co_return;
    }
    interstitalWaitTimer = 0.0f;
    while (true) {
        co_await Engine::Wait::EndOfFrame{};
        interstitalWaitTimer += Ctx().GetTime().UnscaledDeltaTime();
        if (interstitalWaitTimer >= TimerCap) {
            // Falls back to the gap, not to 0, so showing stays allowed: with a gap of 30, 9999
            // becomes 30 and still passes.
            interstitalWaitTimer = TransportLayer::AdTiming().InterstitialShowGap;
        }
    }
}

bool TransportLayerUtilityManager::CanShowInterstitial() const {
    return interstitalWaitTimer >= TransportLayer::AdTiming().InterstitialShowGap;
}

void TransportLayerUtilityManager::HandleInterstitialAdShow(const std::string& /*unitId*/, AdResult /*result*/) {
    // A show before the gap is over leaves the timer running: at 12 of 30 seconds it stays 12, at
    // 31 it returns to 0.
    if (interstitalWaitTimer >= TransportLayer::AdTiming().InterstitialShowGap) {
        interstitalWaitTimer = 0.0f;
    }
}

} // namespace Vesperline::TransportLayer
