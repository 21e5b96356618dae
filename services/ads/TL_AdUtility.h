#pragma once

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "services/ads/AdTypes.h"

#include <string>

namespace Vesperline::TransportLayer {

// How the game asks for ads. It always uses the first unit of each kind of
// the ad unit asset, applies the remote ad show delay (real time), counts
// ads toward the attribution goals and asks for the next ad after every
// result.
//
// A rewarded offer: subscribe to OnRewardedAdWatched while the screen is
// open, call ShowRewardedAd(placement), and grant the reward only when the
// handler sees your own placement with AdResult::REWARD.
class TL_AdUtility {
public:
    TL_AdUtility() = delete;

    // unitId, from (placement), result.
    using RewardedAdAction = Engine::Event<std::string, std::string, AdResult>;
    // unitId, target, result.
    using InterstitialAdAction = Engine::Event<std::string, std::string, AdResult>;

    static inline RewardedAdAction OnRewardedAdWatched;
    static inline InterstitialAdAction OnInterstitialAdWatched;

    // True when a rewarded ad is available now (with a delay, the show
    // follows later in real time). False starts a request; no event follows.
    static bool ShowRewardedAd(const std::string& from);
    static bool HasRewardedVideo();
    static void RequestRewardedAd();
    // The target is not used. True when an interstitial is loaded; the gap
    // timer may still hold it back.
    static bool ShowInterstitialAd(const std::string& target = "");
    static bool IsInterstitialReady();
    static void RequestInterstitialAd();
    static void RequestBanner();
    static void ShowBanner();
    static void HideBanner();

    static void HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result);
    static void HandleInterstitialAdShow(const std::string& unitId, AdResult result);
    // 6 seconds of real time, then banner, rewarded, interstitial.
    static Engine::Routine InitialAdRequestRoutine();

    // Clears the events and remembered placements (tests).
    static void Reset();

private:
    static bool ShowRewardedPrivate(const std::string& from);
    static bool ShowInterstitialPrivate(const std::string& target);

    static inline std::string _rewardedFrom;
    static inline std::string _interstitialTarget;
};

} // namespace Vesperline::TransportLayer
