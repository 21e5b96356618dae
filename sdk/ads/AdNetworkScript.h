#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Sdk {

// How the simulated mediation network answers for one ad unit.
struct AdUnitBehaviour {
    double FillProbability = 0.9;
    double LatencyMin = 0.5;
    double LatencyMax = 2.0;
    // The SDK's text for a failed load; "no ads found" counts as no fill.
    std::string FailureText = "No ads found for ad unit.";
    // A load that is never answered (the request loop waits for ever).
    bool NeverAnswers = false;
    double ShowSeconds = 5.0;
    double ShowFailureProbability = 0.0;
    // A rewarded ad closed before its end pays nothing.
    double CloseEarlyProbability = 0.0;
    // Seconds a loaded interstitial or rewarded ad stays usable before the
    // network withdraws it ("expired"); 0 keeps it for ever.
    double ExpireSeconds = 14400.0;
    // The part of a fill's latency the mediated network itself took,
    // reported as the adapter response time just after "loaded".
    double NetworkResponseShare = 0.8;
    // A load asked or answered while the device is offline fails with this
    // text (an error, not a no fill).
    std::string OfflineFailureText = "No internet connection detected.";
    // A show asked while another ad is on screen fails with this text.
    std::string BusyFailureText = "Another ad is already showing.";
};

// Whether the consent law applies and what the player answers.
struct ConsentBehaviour {
    std::optional<bool> GdprApplies = true;
    bool ShouldShowDialog = false;
    bool DialogLoadFails = false;
    bool PlayerConsents = true;
    // The answer is kept on the device across starts, as a mediation SDK
    // keeps it; false asks again on every start.
    bool Remembered = true;
};

// The script of the simulated mediation network (the --ads file).
struct AdNetworkScript {
    AdUnitBehaviour Default;
    std::map<std::string, AdUnitBehaviour> Units;
    ConsentBehaviour Consent;
    float BannerHeight = 50.0f;
    // Names of SDK calls that throw ("RequestInterstitial", "ShowRewardedVideo", ...).
    std::set<std::string> ThrowingCalls;

    const AdUnitBehaviour& For(const std::string& adUnitId) const {
        const auto found = Units.find(adUnitId);
        return found != Units.end() ? found->second : Default;
    }
};

Engine::Result<AdNetworkScript> ParseAdNetworkScript(const Engine::Json& json, const std::string& source);
Engine::Result<AdNetworkScript> LoadAdNetworkScript(const std::filesystem::path& file);

} // namespace Sdk
