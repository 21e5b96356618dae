#pragma once

#include "sdk/ads/AdMediationSdk.h"
#include "sdk/ads/AdNetworkScript.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/LaterFrame.h"

#include <map>
#include <memory>

namespace Engine {
class Context;
}

namespace Sdk {

// A local mediation network: loads fill or fail after a scripted latency,
// shows last their scripted duration, all measured in real (unscaled) time on
// the context's tween clock and decided by the context's seeded Random. Like
// a real one it fails loads while the device is offline, withdraws loaded ads
// when they expire, fails a show asked while another ad is up (with a
// callback, on a later frame), reports the adapter response time after the
// fill and keeps the player's consent answer on the device. It never touches
// the context from its destructor, so it may outlive it.
// Without a presenter a shown ad closes itself after its duration and the
// consent dialog answers as scripted; with one (windowed runs) the player
// closes the ad and answers the dialog on the presenter's screen.
class SimulatedAdMediation final : public IAdMediationSdk {
public:
    SimulatedAdMediation(Engine::Context& context, AdNetworkScript script);
    ~SimulatedAdMediation() override = default;

    AdNetworkScript& Script() { return _script; }
    // Takes the presenter for the shows to come; nullptr goes back to the
    // scripted player. Set it before anything shows.
    void SetPresenter(std::unique_ptr<IAdPresenter> presenter) { _presenter = std::move(presenter); }
    IAdPresenter* Presenter() const { return _presenter.get(); }
    // Unit ids asked to load so far, in order (for tests and tools).
    const std::vector<std::string>& LoadRequests() const { return _loadRequests; }
    const AdMediationInit& LastInit() const { return _init; }
    int ShownCount() const { return _shownCount; }
    bool IsShowing() const { return _showing; }
    // An ad or the consent dialog is over the game (the game falls silent).
    bool IsCoveringGame() const { return _showing || _dialogShowing; }
    const std::map<std::string, bool>& BannerVisibility() const { return _bannerShown; }
    struct BannerRequest {
        std::string AdUnitId;
        int Position = 0;
        int Width = 0;
        int Height = 0;
    };
    const std::vector<BannerRequest>& BannerRequests() const { return _bannerRequests; }

    bool IsSdkInitialized() const override { return _initialized; }
    void InitializeSdk(const AdMediationInit& init) override;
    void EnableLocationSupport(bool enabled) override;
    void ReportApplicationOpen(const std::string& iTunesAppId) override;
    std::string SdkName() const override { return "SimulatedMediation"; }
    void LoadPlugins(AdFormat format, const std::vector<std::string>& adUnitIds) override;

    void RequestBanner(const std::string& adUnitId, int position, int width, int height) override;
    void ShowBanner(const std::string& adUnitId, bool shown) override;
    void RefreshBanner(const std::string& adUnitId, const std::string& keywords,
                       const std::string& userDataKeywords) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void RequestInterstitial(const std::string& adUnitId, const std::string& keywords,
                             const std::string& userDataKeywords) override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void RequestRewardedVideo(const std::string& adUnitId, double latitude, double longitude) override;
    bool HasRewardedVideo(const std::string& adUnitId) override;
    std::vector<SdkReward> AvailableRewards(const std::string& adUnitId) override;
    void SelectReward(const std::string& adUnitId, const SdkReward& reward) override;
    void ShowRewardedVideo(const std::string& adUnitId) override;

    std::optional<bool> IsGdprApplicable() override;
    bool ShouldShowConsentDialog() override;
    void LoadConsentDialog() override;
    bool IsConsentDialogReady() override;
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() override;
    int CurrentConsentStatus() override;
    void GrantConsent() override;
    void RevokeConsent() override;

private:
    struct UnitState {
        AdFormat Format = AdFormat::Interstitial;
        bool Loading = false;
        bool Loaded = false;
        // Counts fills, so that an expiry meant for an earlier fill does nothing.
        int Fills = 0;
    };

    // Throws when the script says this call fails.
    void Check(const char* call) const;
    void CoverGame(bool covered);
    void After(double seconds, std::function<void()> action);
    void Load(const std::string& adUnitId, AdFormat format);
    void SetConsentStatus(int status);
    int ConsentStatus();
    void ExpireLater(const std::string& adUnitId, AdFormat format, int fill);
    // A show that cannot start fails on a later frame.
    void FailShow(const std::string& adUnitId, AdFormat format, const std::string& text);
    // Runs the action unless this is gone by then.
    std::function<void()> Guarded(std::function<void()> action) const;
    void FinishRewarded(const std::string& adUnitId, bool rewarded);

    Engine::Context& _context;
    AdNetworkScript _script;
    std::unique_ptr<IAdPresenter> _presenter;
    AdMediationInit _init;
    std::map<std::string, UnitState> _units;
    std::map<std::string, bool> _bannerShown;
    std::vector<BannerRequest> _bannerRequests;
    std::vector<std::string> _loadRequests;
    bool _initialized = false;
    bool _showing = false;
    int _shownCount = 0;
    bool _dialogReady = false;
    bool _dialogShowing = false;
    int _consentStatus = 0;
    bool _consentRead = false;
    LaterFrame _later;
    // Pending timers hold it weakly, so they do nothing once this is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Sdk
