/*
 * Plays an ad network's script against the game. A request marks its unit as loading and sets a
 * timer, which later records the fill or failure and raises the matching event. A show uses up the
 * loaded ad, covers the game and then waits for the presenter's callback or a timer to uncover it.
 * Interstitials and rewarded ads share one showing flag, so a second show fails while the first is
 * up. Consent has its own path: the dialog is loaded, then shown, and its answer goes through
 * SetConsentStatus, which stores and announces it.
 */
#include "sdk/ads/SimulatedAdMediation.h"
#include "engine/core/RecentHistory.h"

#include "engine/app/Context.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Sdk {
namespace {

// These numbers are written to the device store and passed to listeners, so changing one would
// make answers saved earlier read as something else.
constexpr int ConsentUnknown = 0;
constexpr int ConsentDenied = 1;
constexpr int ConsentConsented = 4;
constexpr double ConsentDialogLoadSeconds = 0.3;
constexpr double ConsentAnswerSeconds = 1.0;
// Where the network keeps the player's consent answer on the device.
constexpr const char* ConsentStatusKey = "MediationConsentStatus";
constexpr const char* NotReadyText = "The ad is not ready.";

} // namespace

SimulatedAdMediation::SimulatedAdMediation(Engine::Context& context, AdNetworkScript script)
    : _context(context), _script(std::move(script)), _later(context.MainThread()) {}

// Public calls run this before changing any state of their own, so a scripted throw leaves units
// and consent as they were. The literal passed in must match the script's entry exactly.
void SimulatedAdMediation::Check(const char* call) const {
    if (_script.ThrowingCalls.contains(call)) {
        throw std::runtime_error(fmt::format("simulated mediation failure in {}", call));
    }
}

// The weak pointer is tested when the wrapper runs, not when it is made. A callback held by a
// presenter can therefore be called after this object is gone without touching the captured this.
std::function<void()> SimulatedAdMediation::Guarded(std::function<void()> action) const {
    std::weak_ptr<int> alive = _alive;
    return [alive, action = std::move(action)] {
        if (!alive.expired()) {
            action();
        }
    };
}

// On a phone a full-screen ad or the consent dialog sends the game to the
// background: it pauses until they are gone, through the same path as
// leaving the app.
void SimulatedAdMediation::CoverGame(bool covered) { _context.SetApplicationPaused(covered); }

// Every timed step goes through here. Real tween time matters because CoverGame pauses the
// application during a show, and the timer that ends the show has to keep running meanwhile.
void SimulatedAdMediation::After(double seconds, std::function<void()> action) {
    std::weak_ptr<int> alive = _alive;
    _context.Tweens()
        .DelayedCall(static_cast<float>(seconds),
                     [alive, action = std::move(action)] {
                         if (!alive.expired()) {
                             action();
                         }
                     })
        .SetTime(Engine::TweenTime::Real);
}

void SimulatedAdMediation::InitializeSdk(const AdMediationInit& init) {
    Check("InitializeSdk");
    // A repeated call still replaces the stored settings but raises no second event. The pending
    // event reads _init when it fires, so it reports the unit id from the latest call.
    _init = init;
    if (_initialized) {
        return;
    }
    _initialized = true;
    After(0.1, [this] { SdkInitialized.Raise(_init.AnyAdUnitId); });
}

void SimulatedAdMediation::EnableLocationSupport(bool /*enabled*/) { Check("EnableLocationSupport"); }

void SimulatedAdMediation::ReportApplicationOpen(const std::string& /*iTunesAppId*/) { Check("ReportApplicationOpen"); }

void SimulatedAdMediation::LoadPlugins(AdFormat format, const std::vector<std::string>& adUnitIds) {
    Check("LoadPlugins");
    for (const auto& id : adUnitIds) {
        _units[id].Format = format;
    }
}

// Common path of the three formats. It creates the unit's entry on first use, and a request made
// while one is in flight is recorded but starts nothing, so one answer serves both.
void SimulatedAdMediation::Load(const std::string& adUnitId, AdFormat format) {
    UnitState& unit = _units[adUnitId];
    unit.Format = format;
    Engine::AppendRecent(_loadRequests, adUnitId);
    if (unit.Loading) {
        return;
    }
    const AdUnitBehaviour& behaviour = _script.For(adUnitId);
    // Loading stays set with no timer to clear it, so later requests for this unit stop at the
    // check above as long as its entry exists.
    if (behaviour.NeverAnswers) {
        unit.Loading = true;
        return;
    }
    unit.Loading = true;
    // Latency and fill are both drawn at request time, in this order. Drawing them inside the
    // timer would make the random sequence depend on which load finishes first.
    const double latency = _context.GetRandom().Range(static_cast<float>(behaviour.LatencyMin),
                                                      static_cast<float>(behaviour.LatencyMax));
    const bool fills = _context.GetRandom().Chance(behaviour.FillProbability);
    After(latency, [this, adUnitId, format, fills, latency] {
        const auto found = _units.find(adUnitId);
        if (found == _units.end()) {
            return; // destroyed meanwhile
        }
        UnitState& state = found->second;
        state.Loading = false;
        const AdUnitBehaviour& behaviour = _script.For(adUnitId);
        // The connection is checked when the answer arrives, so a load begun online still fails if
        // the device has gone offline by then, even when the draw said it fills.
        const bool online = _context.Device().IsOnline();
        const bool filled = fills && online;
        const std::string failure = online ? behaviour.FailureText : behaviour.OfflineFailureText;
        // The adapter's share of the wait: with a latency of 2 s and a share of 0.5, 1 s is
        // reported.
        const double networkSeconds = latency * behaviour.NetworkResponseShare;
        int fill = state.Fills;
        if (filled) {
            state.Loaded = true;
            // The new count identifies this fill and is handed to ExpireLater below, before which
            // a listener may already have shown the ad.
            fill = ++state.Fills;
        }
        switch (format) {
        case AdFormat::Banner:
            if (filled) {
                // On screen once it is loaded and has been asked to show.
                if (const auto shown = _bannerShown.find(adUnitId); _presenter && shown != _bannerShown.end() && shown->second) {
                    _presenter->ShowBanner(adUnitId, _script.BannerHeight);
                }
                BannerLoaded.Raise(adUnitId, _script.BannerHeight);
            } else {
                BannerFailed.Raise(adUnitId, failure);
            }
            break;
        case AdFormat::Interstitial:
            filled ? InterstitialLoaded.Raise(adUnitId) : InterstitialFailed.Raise(adUnitId, failure);
            break;
        case AdFormat::Rewarded:
            filled ? RewardedLoaded.Raise(adUnitId) : RewardedFailed.Raise(adUnitId, failure);
            break;
        }
        if (filled) {
            // Reported once the fill is known, as the mediation layer learns it.
            AdapterResponseTime.Raise(adUnitId, networkSeconds);
            // Banners get no expiry timer; a loaded one stays loaded until it is destroyed.
            if (format != AdFormat::Banner) {
                ExpireLater(adUnitId, format, fill);
            }
        }
    });
}

void SimulatedAdMediation::ExpireLater(const std::string& adUnitId, AdFormat format, int fill) {
    // Zero or a negative time turns expiry off for the unit.
    const double seconds = _script.For(adUnitId).ExpireSeconds;
    if (seconds <= 0.0) {
        return;
    }
    After(seconds, [this, adUnitId, format, fill] {
        const auto found = _units.find(adUnitId);
        // The count tells fills apart. If fill 1 is shown and the unit loads again, the count is 2
        // when the first timer fires, so the newer ad keeps its own full lifetime.
        if (found == _units.end() || !found->second.Loaded || found->second.Fills != fill) {
            return; // shown, destroyed or loaded again meanwhile
        }
        found->second.Loaded = false;
        format == AdFormat::Interstitial ? InterstitialExpired.Raise(adUnitId) : RewardedExpired.Raise(adUnitId);
    });
}

// Posted rather than raised here, so the caller's show call returns before its listeners hear of
// the failure. A rewarded failure is followed by the closed event, as in the other rewarded
// endings; an interstitial raises the failure alone.
void SimulatedAdMediation::FailShow(const std::string& adUnitId, AdFormat format, const std::string& text) {
    _later.Post([this, adUnitId, format, text] {
        if (format == AdFormat::Interstitial) {
            InterstitialFailedToShow.Raise(adUnitId, text);
            return;
        }
        RewardedFailedToPlay.Raise(adUnitId, text);
        RewardedClosed.Raise(adUnitId);
    });
}

void SimulatedAdMediation::RequestBanner(const std::string& adUnitId, int position, int width, int height) {
    Check("RequestBanner");
    Engine::AppendRecent(_bannerRequests, BannerRequest{adUnitId, position, width, height});
    Load(adUnitId, AdFormat::Banner);
}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId, bool shown) {
    Check("ShowBanner");
    // The wish is kept even if nothing is loaded yet. Load's timer looks it up and puts the banner
    // on screen once it fills.
    _bannerShown[adUnitId] = shown;
    const auto unit = _units.find(adUnitId);
    if (_presenter && unit != _units.end() && unit->second.Loaded) {
        shown ? _presenter->ShowBanner(adUnitId, _script.BannerHeight) : _presenter->HideBanner(adUnitId);
    }
}

void SimulatedAdMediation::RefreshBanner(const std::string& adUnitId, const std::string& /*keywords*/,
                                         const std::string& /*userDataKeywords*/) {
    Check("RefreshBanner");
    Load(adUnitId, AdFormat::Banner);
}

void SimulatedAdMediation::DestroyBanner(const std::string& adUnitId) {
    Check("DestroyBanner");
    // Removing the entry also cancels a load in flight: its timer finds no unit and returns
    // without raising loaded or failed.
    _units.erase(adUnitId);
    _bannerShown.erase(adUnitId);
    if (_presenter) {
        _presenter->HideBanner(adUnitId);
    }
}

void SimulatedAdMediation::RequestInterstitial(const std::string& adUnitId, const std::string& /*keywords*/,
                                               const std::string& /*userDataKeywords*/) {
    Check("RequestInterstitial");
    Load(adUnitId, AdFormat::Interstitial);
}

void SimulatedAdMediation::ShowInterstitial(const std::string& adUnitId) {
    Check("ShowInterstitial");
    UnitState& unit = _units[adUnitId];
    // When both reasons hold, the busy text wins over the not-ready text.
    if (!unit.Loaded || _showing) {
        FailShow(adUnitId, AdFormat::Interstitial, _showing ? _script.For(adUnitId).BusyFailureText : NotReadyText);
        return;
    }
    // The ad is used up here, which also silences its expiry timer. The flags are set before any
    // event is raised, so listeners already see IsShowing as true.
    unit.Loaded = false;
    _showing = true;
    ++_shownCount;
    CoverGame(true);
    InterstitialShown.Raise(adUnitId);
    ImpressionTracked.Raise(adUnitId, ImpressionRecord{.AdGroupId = "sim-group-" + adUnitId,
                                                       .Text = "{\"adunit\":\"" + adUnitId + "\"}"});
    // One ending serves both the presenter and the timer. The flag is cleared and the game resumed
    // before the event, so a listener may show the next loaded ad from inside it.
    auto dismissed = Guarded([this, adUnitId] {
        _showing = false;
        CoverGame(false);
        InterstitialDismissed.Raise(adUnitId);
    });
    const double seconds = _script.For(adUnitId).ShowSeconds;
    if (_presenter) {
        _presenter->ShowAd({.Format = AdFormat::Interstitial, .AdUnitId = adUnitId, .Seconds = seconds},
                           [dismissed](IAdPresenter::AdEnd) { dismissed(); });
        return;
    }
    After(seconds, std::move(dismissed));
}

void SimulatedAdMediation::RequestRewardedVideo(const std::string& adUnitId, double /*latitude*/,
                                                double /*longitude*/) {
    Check("RequestRewardedVideo");
    Load(adUnitId, AdFormat::Rewarded);
}

bool SimulatedAdMediation::HasRewardedVideo(const std::string& adUnitId) {
    Check("HasRewardedVideo");
    // Looked up with find, so asking about an unknown unit answers false without creating an
    // entry.
    const auto found = _units.find(adUnitId);
    return found != _units.end() && found->second.Loaded;
}

std::vector<SdkReward> SimulatedAdMediation::AvailableRewards(const std::string& /*adUnitId*/) {
    Check("AvailableRewards");
    return {SdkReward{.Label = "coins", .Amount = 1}};
}

void SimulatedAdMediation::SelectReward(const std::string& /*adUnitId*/, const SdkReward& /*reward*/) {
    Check("SelectReward");
}

void SimulatedAdMediation::ShowRewardedVideo(const std::string& adUnitId) {
    Check("ShowRewardedVideo");
    UnitState& unit = _units[adUnitId];
    if (!unit.Loaded || _showing) {
        FailShow(adUnitId, AdFormat::Rewarded, _showing ? _script.For(adUnitId).BusyFailureText : NotReadyText);
        return;
    }
    unit.Loaded = false;
    _showing = true;
    ++_shownCount;
    CoverGame(true);
    const AdUnitBehaviour& behaviour = _script.For(adUnitId);
    Engine::Random& random = _context.GetRandom();
    // A playback failure is decided before RewardedShown, so such a show raises neither the shown
    // event nor an impression. It still holds the showing flag and covers the game for 0.1 s.
    if (random.Chance(behaviour.ShowFailureProbability)) {
        After(0.1, [this, adUnitId] {
            RewardedFailedToPlay.Raise(adUnitId, "The video could not be played.");
            _showing = false;
            CoverGame(false);
            RewardedClosed.Raise(adUnitId);
        });
        return;
    }
    RewardedShown.Raise(adUnitId);
    ImpressionTracked.Raise(adUnitId, ImpressionRecord{.AdGroupId = "sim-group-" + adUnitId,
                                                       .Text = "{\"adunit\":\"" + adUnitId + "\"}"});
    // Drawn in a window too, so that both kinds of run use the same numbers.
    const bool closesEarly = random.Chance(behaviour.CloseEarlyProbability);
    if (_presenter) {
        // The player decides: closing before the end pays nothing.
        std::weak_ptr<int> alive = _alive;
        _presenter->ShowAd({.Format = AdFormat::Rewarded, .AdUnitId = adUnitId, .Seconds = behaviour.ShowSeconds},
                           [this, alive, adUnitId](IAdPresenter::AdEnd end) {
                               if (!alive.expired()) {
                                   FinishRewarded(adUnitId, end == IAdPresenter::AdEnd::WatchedToEnd);
                               }
                           });
        return;
    }
    if (closesEarly) {
        // The player closes it before the end: no reward.
        After(behaviour.ShowSeconds * 0.5, [this, adUnitId] { FinishRewarded(adUnitId, false); });
        return;
    }
    After(behaviour.ShowSeconds, [this, adUnitId] { FinishRewarded(adUnitId, true); });
}

// Both the presenter and the scripted player end here. The reward is raised before the closed
// event, so a listener that settles the result on closing already knows whether it was earned.
void SimulatedAdMediation::FinishRewarded(const std::string& adUnitId, bool rewarded) {
    if (rewarded) {
        RewardedReceivedReward.Raise(adUnitId, "coins", 1.0f);
    }
    _showing = false;
    CoverGame(false);
    RewardedClosed.Raise(adUnitId);
}

std::optional<bool> SimulatedAdMediation::IsGdprApplicable() {
    Check("IsGdprApplicable");
    return _script.Consent.GdprApplies;
}

bool SimulatedAdMediation::ShouldShowConsentDialog() {
    Check("ShouldShowConsentDialog");
    // An unknown GDPR state counts as not applying here, so no dialog is proposed.
    // CanCollectPersonalInfo takes the opposite default.
    return _script.Consent.GdprApplies.value_or(false) && _script.Consent.ShouldShowDialog &&
           ConsentStatus() == ConsentUnknown;
}

void SimulatedAdMediation::LoadConsentDialog() {
    Check("LoadConsentDialog");
    // All three outcomes are reported by event through After, so the caller listens for loaded or
    // failed instead of checking a result.
    if (!_script.Consent.GdprApplies.value_or(false)) {
        After(0.0, [this] { ConsentDialogFailed.Raise("GDPR does not apply."); });
        return;
    }
    if (_script.Consent.DialogLoadFails) {
        After(ConsentDialogLoadSeconds, [this] { ConsentDialogFailed.Raise("The consent dialog could not be loaded."); });
        return;
    }
    After(ConsentDialogLoadSeconds, [this] {
        // Set before the event, so a listener can call ShowConsentDialog straight from it.
        _dialogReady = true;
        ConsentDialogLoaded.Raise();
    });
}

bool SimulatedAdMediation::IsConsentDialogReady() {
    Check("IsConsentDialogReady");
    return _dialogReady;
}

void SimulatedAdMediation::ShowConsentDialog() {
    Check("ShowConsentDialog");
    // Showing without a loaded dialog does nothing and raises no event. Readiness is used up
    // below, so each further showing needs another load.
    if (!_dialogReady) {
        return;
    }
    _dialogReady = false;
    _dialogShowing = true;
    CoverGame(true);
    ConsentDialogShown.Raise();
    if (_presenter) {
        std::weak_ptr<int> alive = _alive;
        _presenter->ShowConsentDialog([this, alive](bool consents) {
            if (!alive.expired()) {
                // The covering state is cleared before the status changes, so listeners of the
                // consent event find the game uncovered.
                _dialogShowing = false;
                CoverGame(false);
                SetConsentStatus(consents ? ConsentConsented : ConsentDenied);
            }
        });
        return;
    }
    // Without a presenter the player's answer is the scripted one.
    After(ConsentAnswerSeconds, [this] {
        _dialogShowing = false;
        CoverGame(false);
        SetConsentStatus(_script.Consent.PlayerConsents ? ConsentConsented : ConsentDenied);
    });
}

bool SimulatedAdMediation::CanCollectPersonalInfo() {
    Check("CanCollectPersonalInfo");
    // Unknown counts as applying, the cautious choice: without a clear no, collection needs an
    // actual consent, and a status of unknown or denied answers false.
    if (!_script.Consent.GdprApplies.value_or(true)) {
        return true;
    }
    return ConsentStatus() == ConsentConsented;
}

int SimulatedAdMediation::CurrentConsentStatus() {
    Check("CurrentConsentStatus");
    return ConsentStatus();
}

void SimulatedAdMediation::GrantConsent() {
    Check("GrantConsent");
    SetConsentStatus(ConsentConsented);
}

void SimulatedAdMediation::RevokeConsent() {
    Check("RevokeConsent");
    SetConsentStatus(ConsentDenied);
}

int SimulatedAdMediation::ConsentStatus() {
    // Read when first needed: the device store opens after this is made.
    if (!_consentRead) {
        _consentRead = true;
        if (_script.Consent.Remembered) {
            _consentStatus = _context.Store().GetInt(ConsentStatusKey, ConsentUnknown);
        }
    }
    return _consentStatus;
}

void SimulatedAdMediation::SetConsentStatus(int status) {
    // Going through ConsentStatus forces the stored answer to be read first. Otherwise a later
    // first read would overwrite the status set here.
    const int old = ConsentStatus();
    if (old == status) {
        return;
    }
    // Stored before the event because CanCollectPersonalInfo reads it back. With GDPR applying, a
    // first consent raises 0, 4, true. Setting the same status again neither writes nor raises.
    _consentStatus = status;
    if (_script.Consent.Remembered) {
        _context.Store().SetInt(ConsentStatusKey, status);
    }
    ConsentStatusChanged.Raise(old, status, CanCollectPersonalInfo());
}

} // namespace Sdk
