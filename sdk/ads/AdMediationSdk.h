#pragma once

#include "engine/events/Event.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

// One mediated network handed to the mediation SDK at start-up.
struct MediatedNetwork {
    std::string Name;
    std::map<std::string, std::string> Settings;
};

struct AdMediationInit {
    std::string AnyAdUnitId;
    // Starts as true, so a caller that must not allow it has to clear it before InitializeSdk.
    bool LegitimateInterestAllowed = true;
    std::vector<MediatedNetwork> Networks;
};

struct ImpressionRecord {
    std::string AdGroupId;
    std::string Text;
};

struct SdkReward {
    std::string Label;
    int Amount = 0;
};

// AdOverlay tests only for Rewarded and words everything else as an interstitial, so a new
// full-screen format needs its own branch there.
enum class AdFormat { Banner, Interstitial, Rewarded };

// The surface of the ad mediation SDK the service layer calls. Every call may
// throw (a real SDK does); the service layer catches at its boundary.
// Callbacks arrive on the main thread.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual bool IsSdkInitialized() const = 0;
    virtual void InitializeSdk(const AdMediationInit& init) = 0;
    virtual void EnableLocationSupport(bool enabled) = 0;
    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual std::string SdkName() const = 0;
    // Takes one format per call, so ad units of different formats need separate calls.
    virtual void LoadPlugins(AdFormat format, const std::vector<std::string>& adUnitIds) = 0;

    virtual void RequestBanner(const std::string& adUnitId, int position, int width, int height) = 0;
    virtual void ShowBanner(const std::string& adUnitId, bool shown) = 0;
    virtual void RefreshBanner(const std::string& adUnitId, const std::string& keywords,
                               const std::string& userDataKeywords) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                                     const std::string& userDataKeywords) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    // Latitude and longitude 99999 mean unknown.
    virtual void RequestRewardedVideo(const std::string& adUnitId, double latitude, double longitude) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
    virtual std::vector<SdkReward> AvailableRewards(const std::string& adUnitId) = 0;
    virtual void SelectReward(const std::string& adUnitId, const SdkReward& reward) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

    // Consent, which the mediation SDK keeps.
    virtual std::optional<bool> IsGdprApplicable() = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    // Loading and showing are separate steps. The outcome of the load comes through
    // ConsentDialogLoaded or ConsentDialogFailed, and IsConsentDialogReady can be asked before
    // ShowConsentDialog.
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogReady() = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() = 0;
    virtual int CurrentConsentStatus() = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

    Engine::Event<std::string> SdkInitialized;
    Engine::Event<std::string, float> BannerLoaded;
    Engine::Event<std::string, std::string> BannerFailed;
    Engine::Event<std::string> InterstitialLoaded;
    Engine::Event<std::string, std::string> InterstitialFailed;
    Engine::Event<std::string> InterstitialShown;
    // A show that could not start (another ad is up, the ad is gone): unit, text.
    Engine::Event<std::string, std::string> InterstitialFailedToShow;
    Engine::Event<std::string> InterstitialDismissed;
    Engine::Event<std::string> InterstitialExpired;
    Engine::Event<std::string> RewardedLoaded;
    Engine::Event<std::string, std::string> RewardedFailed;
    Engine::Event<std::string> RewardedExpired;
    Engine::Event<std::string> RewardedShown;
    Engine::Event<std::string, std::string> RewardedFailedToPlay;
    Engine::Event<std::string, std::string, float> RewardedReceivedReward;
    // Separate from RewardedReceivedReward because an ad closed before its end pays nothing; a
    // close alone is no proof of a reward.
    Engine::Event<std::string> RewardedClosed;
    Engine::Event<std::string, ImpressionRecord> ImpressionTracked;
    Engine::Event<std::string, double> AdapterResponseTime;

    Engine::Event<> ConsentDialogLoaded;
    Engine::Event<std::string> ConsentDialogFailed;
    Engine::Event<> ConsentDialogShown;
    // Old status, new status (numbered as Consent::Status), can collect.
    Engine::Event<int, int, bool> ConsentStatusChanged;
};

} // namespace Sdk
