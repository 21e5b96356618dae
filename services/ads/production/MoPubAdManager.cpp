/*
 * Loads and shows interstitials, rewarded videos and banners through a mediation SDK, with one
 * status record per ad unit in a map per format. For interstitials and rewarded videos a coroutine
 * sends the request and then polls the record, while the SDK callbacks write the outcome into it;
 * a failure leads to another round after the next wait interval. Banners have no such loop and are
 * requested once per call. Units must be registered by a set-up or enable call, Initialize must
 * have succeeded and the manager must be enabled before a loop can start. Showing an ad clears its
 * record, so the unit has to be requested again. SDK calls are wrapped so that a standard
 * exception is logged instead of reaching the caller.
 */
#include "services/ads/production/MoPubAdManager.h"

#include "engine/app/Context.h"
#include "engine/text/TextFormat.h"
#include "sdk/ads/AdMediationSdk.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/apptracking/IAppTrackingManager.h"
#include "services/transportlayer/TransportLayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace Vesperline::TransportLayer::Production {
namespace {

// Fills both trailing arguments of the rewarded request, where this manager has no position to
// give.
constexpr double UnknownLocation = 99999.0;
constexpr int BannerWidth = 320;
constexpr int BannerHeight = 50;

// The lambda takes unsigned char because std::tolower has undefined behaviour for negative values,
// which a plain char can hold in non-ASCII text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Tells an empty ad inventory from a real error by the SDK's message text. "No ads found" is
// lowered to "no ads found" and matches; "Timeout" matches neither phrase and counts as an error.
// The phrases must stay in lower case, since they are compared with lowered text.
bool IsNoFill(const std::string& error) {
    const std::string lower = Lower(error);
    return lower.find("no ads for ad unit") != std::string::npos || lower.find("no ads found") != std::string::npos;
}

const char* FormatName(bool interstitial) { return interstitial ? "Interstitial" : "Rewarded"; }

// Joins the two parts with an underscore; SendAnalyticEvent adds "_Mopub" after that, so the
// suffix must not be included here.
std::string EventName(AdAnalyticEvents event, const char* suffix) { return fmt::format("{}_{}", ToString(event), suffix); }

} // namespace

// Only stores what it is given. The SDK's events are not subscribed to until Initialize, so a
// manager that is merely constructed reacts to none of them.
MoPubAdManager::MoPubAdManager(Engine::Context& context, Sdk::IAdMediationSdk& sdk, const AdditionalNetworkConfig& networks)
    : _context(context), _later(context.MainThread()), _sdk(sdk), _networks(networks) {}

// The format and unit are written after the caller's facts and therefore replace entries of the
// same name.
void MoPubAdManager::TraceAd(const char* event, const char* format, const std::string& adUnitId, Engine::Json facts) {
    facts["format"] = format;
    facts["unit"] = adUnitId;
    _context.Trace().Write(event, std::move(facts));
}

void MoPubAdManager::LogException(const std::exception& exception) {
    _context.GetLog().Warning(fmt::format("MopubAdManager - {}", exception.what()));
}

// Leaves early if the SDK is already up, if no ad unit is given or if the SDK throws. On those
// paths neither container nor the subscriptions are touched, and as long as container is null
// StartRequest does nothing.
void MoPubAdManager::Initialize(Engine::Component* host, const std::string& anyAdUnitId, bool isConsentGiven) {
    try {
        if (_sdk.IsSdkInitialized()) {
            _context.GetLog().Warning("Mopub already initialized");
            return;
        }
        if (anyAdUnitId.empty()) {
            _context.GetLog().Warning("AnyAdUnitId is null");
            return;
        }
        Sdk::AdMediationInit init{.AnyAdUnitId = anyAdUnitId, .LegitimateInterestAllowed = true};
        // AdMob reads "npa" as a request for non-personalised ads, so the value is the inverse of
        // the consent: given consent sends "0", missing consent sends "1".
        init.Networks.push_back({"AdMob", {{"npa", isConsentGiven ? "0" : "1"}}});
        // The two extra networks are registered only when their id is configured; an empty id
        // leaves the network out of the list.
        if (!_networks.FyberAppIdAndroid.empty()) {
            init.Networks.push_back({"FyberNetworkAdapterConfiguration", {{"appID", _networks.FyberAppIdAndroid}}});
        }
        if (!_networks.TikTokAppKeyAndroid.empty()) {
            init.Networks.push_back({"TikTokNetworkAdapterConfiguration", {{"appKey", _networks.TikTokAppKeyAndroid}}});
        }
        _sdk.InitializeSdk(init);
    } catch (const std::exception& exception) {
        LogException(exception);
        return;
    }
    container = host;
    // Guards against a second round of subscriptions, which would run each handler twice per SDK
    // event and double the analytics.
    if (!eventsSubscribed) {
        SubscribeEvents();
        eventsSubscribed = true;
    }
}

// Connects the SDK's events to the records and to the manager's own events. The handlers capture
// this, so they must not outlive the manager; their subscriptions are gathered in
// _sdkSubscriptions.
void MoPubAdManager::SubscribeEvents() {
    auto& s = _sdkSubscriptions;
    s.push_back(_sdk.SdkInitialized.Subscribe([this](std::string unit) { _onSdkInitialized.Raise(unit); }));
    s.push_back(_sdk.InterstitialLoaded.Subscribe([this](std::string unit) { OnLoaded(Kind::Interstitial, unit); }));
    s.push_back(_sdk.InterstitialFailed.Subscribe(
        [this](std::string unit, std::string error) { OnFailed(Kind::Interstitial, unit, error); }));
    // An expired interstitial just loses its FILLED status, which makes IsInterstitialReady false.
    // No new load is started here, unlike for an expired rewarded video.
    s.push_back(_sdk.InterstitialExpired.Subscribe([this](std::string unit) {
        if (AdRequestData* data = Find(Kind::Interstitial, unit)) {
            data->requestStatus = AdRequestStatus::NONE;
        }
    }));
    s.push_back(_sdk.InterstitialDismissed.Subscribe([this](std::string unit) {
        TraceAd("AdClosed", "Interstitial", unit, {{"result", ToString(AdResult::CLOSE)}});
        SendAnalyticEvent(EventName(AdAnalyticEvents::AD_INT_SHOW, ToString(AdResult::CLOSE)));
        _onInterstitialShow.Raise(unit, AdResult::CLOSE);
    }));
    s.push_back(_sdk.InterstitialFailedToShow.Subscribe([this](std::string unit, std::string error) {
        TraceAd("AdShowFailed", "Interstitial", unit, {{"error", error}});
        SendAnalyticEvent(EventName(AdAnalyticEvents::AD_INT_SHOW, ToString(AdResult::ERROR)));
        _onInterstitialShow.Raise(unit, AdResult::ERROR);
    }));
    s.push_back(_sdk.RewardedLoaded.Subscribe([this](std::string unit) { OnLoaded(Kind::Rewarded, unit); }));
    s.push_back(_sdk.RewardedFailed.Subscribe(
        [this](std::string unit, std::string error) { OnFailed(Kind::Rewarded, unit, error); }));
    // The status has to become NONE before the new request, because RequestLoop ends at once for a
    // FILLED unit that the SDK still reports as available.
    s.push_back(_sdk.RewardedExpired.Subscribe([this](std::string unit) {
        if (AdRequestData* data = Find(Kind::Rewarded, unit)) {
            data->requestStatus = AdRequestStatus::NONE;
            RequestRewardedVideo(unit);
        }
    }));
    // The reward is noted, not announced. OnRewardedClosed reads the note and raises the show
    // event, so listeners get one result per closed video. The SDK's label and amount are ignored.
    s.push_back(_sdk.RewardedReceivedReward.Subscribe([this](std::string unit, std::string, float) {
        TraceAd("AdRewarded", "Rewarded", unit, {{"placement", rewardedShowFrom}});
        rewardedAdUnitResultMapping[unit] = AdResult::REWARD;
    }));
    // Stored in the same way as a reward and turned into the reported result by OnRewardedClosed.
    s.push_back(_sdk.RewardedFailedToPlay.Subscribe([this](std::string unit, std::string error) {
        TraceAd("AdShowFailed", "Rewarded", unit, {{"placement", rewardedShowFrom}, {"error", error}});
        rewardedAdUnitResultMapping[unit] = AdResult::ERROR;
    }));
    s.push_back(_sdk.RewardedClosed.Subscribe([this](std::string unit) { OnRewardedClosed(unit); }));
    s.push_back(_sdk.BannerLoaded.Subscribe([this](std::string unit, float height) { OnBannerLoaded(unit, height); }));
    s.push_back(_sdk.BannerFailed.Subscribe([this](std::string unit, std::string error) { OnBannerFailed(unit, error); }));
    s.push_back(_sdk.ImpressionTracked.Subscribe(
        [this](std::string unit, Sdk::ImpressionRecord record) { OnImpressionTracked(unit, record); }));
    s.push_back(_sdk.AdapterResponseTime.Subscribe(
        [this](std::string unit, double seconds) { OnAdapterResponseTime(unit, seconds); }));
}

bool MoPubAdManager::IsSdkInitialized() {
    try {
        return _sdk.IsSdkInitialized();
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
}

void MoPubAdManager::EnableLocationSupport(bool enabled) {
    try {
        _sdk.EnableLocationSupport(enabled);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

void MoPubAdManager::ReportApplicationOpen(const std::string& iTunesAppId) {
    try {
        _sdk.ReportApplicationOpen(iTunesAppId);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

std::string MoPubAdManager::GetSdkName() {
    try {
        return _sdk.SdkName();
    } catch (const std::exception& exception) {
        LogException(exception);
        return "";
    }
}

// Returns null for an unregistered unit. The pointer goes straight into the map and is valid until
// the entry is erased, so code that waits has to look the record up again afterwards.
AdRequestData* MoPubAdManager::Find(Kind kind, const std::string& adUnitId) {
    auto& map = Map(kind);
    const auto found = map.find(adUnitId);
    return found != map.end() ? &found->second : nullptr;
}

const AdRequestData* MoPubAdManager::InterstitialRequest(const std::string& adUnitId) const {
    const auto found = interstitialAdUnitRequestMapping.find(adUnitId);
    return found != interstitialAdUnitRequestMapping.end() ? &found->second : nullptr;
}

const AdRequestData* MoPubAdManager::RewardedRequest(const std::string& adUnitId) const {
    const auto found = rewardedAdUnitRequestMapping.find(adUnitId);
    return found != rewardedAdUnitRequestMapping.end() ? &found->second : nullptr;
}

const AdRequestData* MoPubAdManager::BannerRequest(const std::string& adUnitId) const {
    const auto found = bannerAdUnitRequestMapping.find(adUnitId);
    return found != bannerAdUnitRequestMapping.end() ? &found->second : nullptr;
}

// Null either when the unit is unknown or when its record holds no fill data. The pointer refers
// to the inside of the optional, so a failed load, which empties it, ends its validity.
const AdRequestFillData* MoPubAdManager::GetInterstitialFillData(const std::string& adUnitId) const {
    const AdRequestData* data = InterstitialRequest(adUnitId);
    return data != nullptr && data->fillData ? &*data->fillData : nullptr;
}

const AdRequestFillData* MoPubAdManager::GetRewardedFillData(const std::string& adUnitId) const {
    const AdRequestData* data = RewardedRequest(adUnitId);
    return data != nullptr && data->fillData ? &*data->fillData : nullptr;
}

// Does nothing without a handle. The handle is cleared after the stop so that the record no longer
// points to a loop that has ended.
void MoPubAdManager::StopLoop(AdRequestData& data) {
    if (data.requestRoutine) {
        _context.Routines().Stop(data.requestRoutine);
        data.requestRoutine = {};
    }
}

// --- set-up ---------------------------------------------------------------

void MoPubAdManager::SetupInterstitial(const std::vector<std::string>& adUnitIds) {
    try {
        _sdk.LoadPlugins(Sdk::AdFormat::Interstitial, adUnitIds);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    // Runs even when LoadPlugins threw, so the units are registered either way and can be
    // requested later.
    EnableInterstitialAd(adUnitIds);
}

void MoPubAdManager::SetupRewardedVideo(const std::vector<std::string>& adUnitIds) {
    try {
        _sdk.LoadPlugins(Sdk::AdFormat::Rewarded, adUnitIds);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    for (const auto& id : adUnitIds) {
        // try_emplace leaves an existing record alone, so a repeated set-up does not lose the
        // status or the routine handle of a load in progress.
        rewardedAdUnitRequestMapping.try_emplace(id, AdRequestStatus::NONE, Engine::RoutineHandle{});
        rewardedAdUnitResultMapping.try_emplace(id, AdResult::NONE);
    }
}

void MoPubAdManager::SetupBanner(const std::vector<std::string>& adUnitIds) {
    try {
        _sdk.LoadPlugins(Sdk::AdFormat::Banner, adUnitIds);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    EnableBanner(adUnitIds);
}

void MoPubAdManager::EnableInterstitialAd(const std::vector<std::string>& adUnitIds) {
    for (const auto& id : adUnitIds) {
        interstitialAdUnitRequestMapping.try_emplace(id, AdRequestStatus::NONE, Engine::RoutineHandle{});
    }
}

void MoPubAdManager::EnableBanner(const std::vector<std::string>& adUnitIds) {
    for (const auto& id : adUnitIds) {
        bannerAdUnitRequestMapping.try_emplace(id, AdRequestStatus::NONE, Engine::RoutineHandle{});
        // Starts as true: once loaded, a banner counts as shown until HideBanner is called for it.
        bannerAdUnitShownMapping.try_emplace(id, true);
    }
}

void MoPubAdManager::SetInterstitialParameters(const std::vector<int>& requestWaitIntervals) {
    // An empty list would leave the loop without a wait; keep one of 0.
    interstitialRequestIntervals = requestWaitIntervals.empty() ? std::vector<int>{0} : requestWaitIntervals;
}

// The list must keep at least one element: with a size of 0 the upper bound in RequestLoop's clamp
// would be -1, below its lower bound of 0.
void MoPubAdManager::SetRewardedVideoParameters(const std::vector<int>& requestWaitIntervals) {
    rewardedRequestIntervals = requestWaitIntervals.empty() ? std::vector<int>{0} : requestWaitIntervals;
}

// --- request loops --------------------------------------------------------

void MoPubAdManager::RequestInterstitialAd(const std::string& adUnitId) { StartRequest(Kind::Interstitial, adUnitId); }

void MoPubAdManager::RequestRewardedVideo(const std::string& adUnitId) { StartRequest(Kind::Rewarded, adUnitId); }

// Starts at most one loop per unit through this path. Requests are silently dropped while the
// manager is disabled, before Initialize has supplied the component, for unregistered units and
// while a recorded loop is still running.
void MoPubAdManager::StartRequest(Kind kind, const std::string& adUnitId) {
    if (!isEnabled || container == nullptr) {
        return;
    }
    AdRequestData* data = Find(kind, adUnitId);
    if (data == nullptr) {
        return;
    }
    if (data->requestRoutine) {
        if (_context.Routines().IsRunning(data->requestRoutine)) {
            return;
        }
        // The recorded loop has ended, so its old handle is dropped and must not block the new
        // request.
        data->requestRoutine = {};
    }
    // RequestLoop accepts a record only in NONE or as an unusable fill, and would end at once on a
    // leftover failure status; the record is therefore cleared first.
    if (data->requestStatus == AdRequestStatus::NO_FILL || data->requestStatus == AdRequestStatus::ERROR) {
        data->Reset();
    }
    const Engine::RoutineHandle handle = container->StartRoutine(RequestLoop(kind, adUnitId, 0));
    // The loop ran up to its first wait already and may have ended there.
    if (AdRequestData* again = Find(kind, adUnitId); again != nullptr && _context.Routines().IsRunning(handle)) {
        // Only a handle that is still running is recorded, so a loop that ended during
        // StartRoutine leaves none behind.
        again->requestRoutine = handle;
    }
}

// Gives the caller a loop that begins at a chosen interval. It bypasses StartRequest, so the
// enabled and container checks are not made, and starting the routine is up to the caller.
Engine::Routine MoPubAdManager::RequestInterstitialRoutine(std::string adUnitId, int intervalIndex) {
    return RequestLoop(Kind::Interstitial, std::move(adUnitId), intervalIndex);
}

Engine::Routine MoPubAdManager::RequestRewardedAdRoutine(std::string adUnitId, int intervalIndex) {
    return RequestLoop(Kind::Rewarded, std::move(adUnitId), intervalIndex);
}

// The two formats differ in their source: an interstitial is judged by its record, a rewarded
// video by asking the SDK.
bool MoPubAdManager::IsUsable(Kind kind, const std::string& adUnitId) {
    return kind == Kind::Interstitial ? IsInterstitialReady(adUnitId) : HasRewardedVideo(adUnitId);
}

// Requests one unit until it is filled, waiting before each attempt. With intervals {1, 5, 10} and
// repeated failures the waits are 1, 5, 10, 10 and so on, in seconds; the last one repeats without
// limit. The id is taken by value because the coroutine outlives the call that created it.
Engine::Routine MoPubAdManager::RequestLoop(Kind kind, std::string adUnitId, int intervalIndex) {
    // Fetches the list anew on each use, so a list set while the loop is waiting applies from the
    // next wait on.
    auto intervals = [this, kind]() -> const std::vector<int>& {
        return kind == Kind::Interstitial ? interstitialRequestIntervals : rewardedRequestIntervals;
    };
    // Keeps an index within the current list: with three intervals, 3 becomes 2 and -1 becomes 0.
    auto clamp = [&](int index) { return std::clamp(index, 0, static_cast<int>(intervals().size()) - 1); };

    AdRequestData* data = Find(kind, adUnitId);
    if (data == nullptr) {
        co_return;
    }
    // Covers a record that still says FILLED although the ad can't be used, such as a rewarded
    // video the SDK no longer holds. Such a unit is requested again instead of being taken as
    // done.
    const bool filledButUnusable = data->requestStatus == AdRequestStatus::FILLED && !IsUsable(kind, adUnitId);
    // What remains is a usable fill, a request already under way or a leftover failure; a second
    // loop must not disturb any of them.
    if (data->requestStatus != AdRequestStatus::NONE && !filledButUnusable) {
        data->requestRoutine = {};
        co_return;
    }
    // Set before the first wait, so that another loop for the same unit meets REQUESTING and ends
    // at the check above.
    data->requestStatus = AdRequestStatus::REQUESTING;
    int i = clamp(intervalIndex);

    while (true) {
        // Offline the loop waits in 1-second steps without spending its intervals.
        while (!_context.Device().IsOnline()) {
            co_await Engine::Wait::RealSeconds{1.0};
        }
        // The index is clamped again because the list may have been replaced by a shorter one
        // while the loop was waiting.
        co_await Engine::Wait::RealSeconds{static_cast<double>(intervals()[clamp(i)])};

        // The maps may have changed during the waits, for instance through DisableInterstitialAd,
        // so the earlier pointer can't be trusted and a missing record ends the loop.
        data = Find(kind, adUnitId);
        if (data == nullptr) {
            co_return;
        }
        // Taken after the wait, so the response time measures the SDK alone. Unscaled time keeps
        // the figure independent of the game's time scale.
        data->reqStartTime = static_cast<float>(_context.GetTime().UnscaledTime());
        TraceAd("AdRequested", FormatName(kind == Kind::Interstitial), adUnitId);
        try {
            if (kind == Kind::Interstitial) {
                _sdk.RequestInterstitial(adUnitId, "", "");
            } else {
                _sdk.RequestRewardedVideo(adUnitId, UnknownLocation, UnknownLocation);
            }
        } catch (const std::exception& exception) {
            LogException(exception);
            // After a throw there may be no callback to change the status, and the polling below
            // would then go on for ever. Setting ERROR lets it finish after one frame and move to
            // the next interval.
            data->requestStatus = AdRequestStatus::ERROR;
            if (kind == Kind::Interstitial) {
                data->fillData.reset();
            }
        }
        // Moves on before the outcome is known, so a failure of this attempt is followed by the
        // next interval; at the end of the list the index stays on the last one.
        i = clamp(i + 1);

        // Checked once per frame; the load callbacks change the status.
        // (A plain loop: GCC 12 destroys a Wait::Until temporary twice
        // when it is awaited inside a loop.)
        do {
            co_await Engine::Wait::NextFrame{};
            data = Find(kind, adUnitId);
        } while (data != nullptr && data->requestStatus == AdRequestStatus::REQUESTING);
        if (data == nullptr) {
            co_return;
        }
        // A fill is the one outcome that ends the loop normally. The handle is dropped so that a
        // later StartRequest finds no loop on record.
        if (data->requestStatus == AdRequestStatus::FILLED) {
            data->requestRoutine = {};
            co_return;
        }
        // Any other status counts as a failed round. It must be set back to REQUESTING, or the
        // polling in the next round would end after one frame without waiting for an answer.
        data->requestStatus = AdRequestStatus::REQUESTING;
    }
}

// --- load callbacks -------------------------------------------------------

void MoPubAdManager::OnLoaded(Kind kind, const std::string& adUnitId) {
    AdRequestData* data = Find(kind, adUnitId);
    // A callback may arrive for a unit that is no longer registered; it is ignored and creates no
    // record.
    if (data == nullptr) {
        return;
    }
    if (!data->fillData) {
        data->fillData.emplace();
    }
    // Both times come from the same unscaled clock: a request at 12.0 and a load at 14.5 give a
    // response time of 2.5 seconds.
    data->fillData->responseTime = static_cast<float>(_context.GetTime().UnscaledTime()) - data->reqStartTime;
    // This is what RequestLoop is polling for; it sees the change on a later frame and ends.
    data->requestStatus = AdRequestStatus::FILLED;
    // The traced time is rounded to milliseconds: 1.23456 becomes 1234.56, then 1235, then 1.235.
    // The record keeps the unrounded value.
    TraceAd("AdFilled", FormatName(kind == Kind::Interstitial), adUnitId,
            {{"responseTime", std::round(static_cast<double>(data->fillData->responseTime) * 1000.0) / 1000.0}});
    const auto event = kind == Kind::Interstitial ? AdAnalyticEvents::AD_INT_REQ : AdAnalyticEvents::AD_REW_REQ;
    SendAnalyticEvent(EventName(event, ToString(AdRequestStatus::FILLED)));
}

void MoPubAdManager::OnFailed(Kind kind, const std::string& adUnitId, const std::string& error) {
    AdRequestData* data = Find(kind, adUnitId);
    if (data == nullptr) {
        return;
    }
    // Drops the figures of an earlier fill, so that SendAdStart can't report them for a later ad.
    data->fillData.reset();
    // Both outcomes make RequestLoop try again; the distinction matters for the trace and the
    // analytics.
    data->requestStatus = IsNoFill(error) ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
    TraceAd(data->requestStatus == AdRequestStatus::NO_FILL ? "AdNoFill" : "AdFailed", FormatName(kind == Kind::Interstitial),
            adUnitId, {{"error", error}});
    const auto event = kind == Kind::Interstitial ? AdAnalyticEvents::AD_INT_REQ : AdAnalyticEvents::AD_REW_REQ;
    SendAnalyticEvent(EventName(event, ToString(data->requestStatus)));
}

void MoPubAdManager::OnBannerLoaded(const std::string& adUnitId, float height) {
    const auto found = bannerAdUnitRequestMapping.find(adUnitId);
    // Banners that were never enabled, or were removed by DisableBanner, are ignored, and
    // listeners hear nothing of them.
    if (found == bannerAdUnitRequestMapping.end()) {
        return;
    }
    found->second.requestStatus = AdRequestStatus::FILLED;
    TraceAd("AdFilled", "Banner", adUnitId, {{"height", height}});
    _onBannerLoaded.Raise(adUnitId, height);
    SendAnalyticEvent(EventName(AdAnalyticEvents::AD_BANNER_REQ, ToString(AdRequestStatus::FILLED)));
}

void MoPubAdManager::OnBannerFailed(const std::string& adUnitId, const std::string& error) {
    const auto found = bannerAdUnitRequestMapping.find(adUnitId);
    if (found == bannerAdUnitRequestMapping.end()) {
        return;
    }
    found->second.requestStatus = IsNoFill(error) ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
    TraceAd(found->second.requestStatus == AdRequestStatus::NO_FILL ? "AdNoFill" : "AdFailed", "Banner", adUnitId,
            {{"error", error}});
    // Forgets an earlier HideBanner, so the next banner that loads for this unit counts as shown.
    bannerAdUnitShownMapping[adUnitId] = true;
    SendAnalyticEvent(EventName(AdAnalyticEvents::AD_BANNER_REQ, ToString(found->second.requestStatus)));
}

// Searches the maps in the order interstitial, rewarded, banner and stops at the first one that
// knows the unit. The key is kept only if the record already has fill data, where SendAdStart can
// pick it up.
void MoPubAdManager::OnImpressionTracked(const std::string& adUnitId, const Sdk::ImpressionRecord& record) {
    for (auto* map : {&interstitialAdUnitRequestMapping, &rewardedAdUnitRequestMapping, &bannerAdUnitRequestMapping}) {
        if (const auto found = map->find(adUnitId); found != map->end()) {
            if (found->second.fillData) {
                found->second.fillData->lineItemKey = record.AdGroupId;
            }
            return;
        }
    }
}

// Uses the same search as OnImpressionTracked. The value ends up in the tracking event as
// "netRespT", apart from the response time that this manager measures itself.
void MoPubAdManager::OnAdapterResponseTime(const std::string& adUnitId, double seconds) {
    for (auto* map : {&interstitialAdUnitRequestMapping, &rewardedAdUnitRequestMapping, &bannerAdUnitRequestMapping}) {
        if (const auto found = map->find(adUnitId); found != map->end()) {
            if (found->second.fillData) {
                found->second.fillData->networkResponseTime = static_cast<float>(seconds);
            }
            return;
        }
    }
}

// --- readiness and shows --------------------------------------------------

bool MoPubAdManager::IsInterstitialReady(const std::string& adUnitId) {
    const AdRequestData* data = InterstitialRequest(adUnitId);
    // Relies on the record alone and does not ask the SDK, so the callbacks must keep the status
    // current.
    return isEnabled && data != nullptr && data->requestStatus == AdRequestStatus::FILLED;
}

// Asks the SDK on each call instead of reading the record. A disabled manager or an exception
// counts as no video.
bool MoPubAdManager::HasRewardedVideo(const std::string& adUnitId) {
    if (!isEnabled) {
        return false;
    }
    try {
        return _sdk.HasRewardedVideo(adUnitId);
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
}

// Does nothing while no analytics manager is set. A standard exception is logged and goes no
// further, so failed reporting can't interrupt a load callback or a show.
void MoPubAdManager::SendAnalyticEvent(const std::string& eventName) {
    try {
        if (TransportLayer::AnalyticManager) {
            TransportLayer::AnalyticManager->SendEvent(
                eventName + "_Mopub", {AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase, AnalyticPlatform::Facebook});
        }
    } catch (const std::exception&) {
        _context.GetLog().Warning("Send Analytic exception - AdManager");
    }
}

// Reports the start of a show with the figures of the fill being shown. It has to run before the
// record is reset, since the figures are read from there.
void MoPubAdManager::SendAdStart(const std::string& adUnitId, Kind kind) {
    const AdRequestData* data = kind == Kind::Interstitial ? InterstitialRequest(adUnitId) : RewardedRequest(adUnitId);
    // Works on a copy, with default values when the record is missing or has no fill data, so the
    // events go out in either case.
    const AdRequestFillData fill = data != nullptr && data->fillData ? *data->fillData : AdRequestFillData{};
    const std::string name =
        std::string(ToString(kind == Kind::Interstitial ? AdAnalyticEvents::AD_INT_START : AdAnalyticEvents::AD_REW_START)) +
        "_Mopub";
    try {
        if (TransportLayer::AnalyticManager) {
            TransportLayer::AnalyticManager->SendEvent(name, {AnalyticPlatform::GameAnalytics});
            TransportLayer::AnalyticManager->SendEvent(name, EventParameters{{"responseTime", fill.responseTime}});
        }
    } catch (const std::exception&) {
        _context.GetLog().Warning("Send Analytic exception - AdManager");
    }
    // A separate try block, so that an exception from the analytics manager does not cost the
    // tracking event.
    try {
        if (TransportLayer::AppTrackingManager) {
            IAppTrackingManager& tracking = *TransportLayer::AppTrackingManager;
            AppTrackingEvent event(kind == Kind::Interstitial ? tracking.GetInterstitialEventId() : tracking.GetRewardedEventId());
            const char separator = _context.Device().DecimalSeparator;
            event.addCallbackParameter("med", "mopub");
            event.addCallbackParameter("item", fill.lineItemKey);
            // Formats with two decimals and the device's own separator, so 2.5 is sent as "2.50"
            // or "2,50".
            event.addCallbackParameter("respT", Engine::TextFormat::Fixed(fill.responseTime, 2, separator));
            event.addCallbackParameter("netRespT", Engine::TextFormat::Fixed(fill.networkResponseTime, 2, separator));
            tracking.TrackEvent(event);
        }
    } catch (const std::exception&) {
        _context.GetLog().Warning("Send App Tracking Analytic exception - MopubAdManager");
    }
}

void MoPubAdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!IsInterstitialReady(adUnitId)) {
        return;
    }
    bool failed = false;
    TraceAd("AdShown", "Interstitial", adUnitId);
    try {
        // Comes before the SDK call and inside the same try block; the start event is therefore
        // sent even if showing then throws.
        SendAdStart(adUnitId, Kind::Interstitial);
        _sdk.ShowInterstitial(adUnitId);
    } catch (const std::exception& exception) {
        LogException(exception);
        TraceAd("AdShowFailed", "Interstitial", adUnitId, {{"error", exception.what()}});
        failed = true;
    }
    // After a show the unit must be requested again. The record is reset
    // before the error result goes out, so that a handler's new request
    // survives.
    if (AdRequestData* data = Find(Kind::Interstitial, adUnitId)) {
        // The loop is stopped before the record is cleared, while its handle is still at hand.
        StopLoop(*data);
        data->Reset();
    }
    if (failed) {
        // Posted instead of raised directly, so the handler does not run inside the caller's own
        // ShowInterstitialAd call. The id is captured by value because the caller's string may be
        // gone by then.
        _later.Post([this, adUnitId] { _onInterstitialShow.Raise(adUnitId, AdResult::ERROR); });
    }
}

void MoPubAdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    // The SDK's rewarded callbacks carry only the ad unit, so the placement is remembered here for
    // their traces and for the result raised on closing.
    rewardedShowFrom = from;
    if (!HasRewardedVideo(adUnitId)) {
        return;
    }
    bool failed = false;
    TraceAd("AdShown", "Rewarded", adUnitId, {{"placement", from}});
    try {
        SendAdStart(adUnitId, Kind::Rewarded);
        _sdk.ShowRewardedVideo(adUnitId);
    } catch (const std::exception& exception) {
        LogException(exception);
        TraceAd("AdShowFailed", "Rewarded", adUnitId, {{"placement", from}, {"error", exception.what()}});
        failed = true;
    }
    // Same order as for interstitials: stop, reset, then post the error, so that a request made by
    // the error handler is not wiped out.
    if (AdRequestData* data = Find(Kind::Rewarded, adUnitId)) {
        StopLoop(*data);
        data->Reset();
    }
    if (failed) {
        // Captures this call's placement rather than reading rewardedShowFrom later, which another
        // show may have changed by then.
        _later.Post([this, adUnitId, from] { _onRewardedShow.Raise(adUnitId, from, AdResult::ERROR); });
    }
}

// Turns the noted outcome into the one reported: a reward or an error is passed on, and anything
// else means the video was closed early. A close without a preceding reward callback thus yields
// CLOSE.
void MoPubAdManager::OnRewardedClosed(const std::string& adUnitId) {
    const AdResult collected = rewardedAdUnitResultMapping[adUnitId];
    const AdResult reported =
        collected == AdResult::REWARD ? AdResult::REWARD : (collected == AdResult::ERROR ? AdResult::ERROR : AdResult::CLOSE);
    // Cleared before the event is raised, so that a handler which starts the next video does not
    // begin with the old result.
    rewardedAdUnitResultMapping[adUnitId] = AdResult::NONE;
    TraceAd("AdClosed", "Rewarded", adUnitId, {{"placement", rewardedShowFrom}, {"result", ToString(reported)}});
    // The analytics event depends on there being a listener, whereas the trace above is written
    // either way.
    if (_onRewardedShow.HasSubscribers()) {
        SendAnalyticEvent(EventName(AdAnalyticEvents::AD_REW_SHOW, ToString(reported)));
        _onRewardedShow.Raise(adUnitId, rewardedShowFrom, reported);
    }
}

// If the SDK throws, the result is whatever was gathered up to that point, which may be an empty
// list.
std::vector<Reward> MoPubAdManager::GetAvailableRewards(const std::string& adUnitId) {
    std::vector<Reward> rewards;
    try {
        for (const auto& reward : _sdk.AvailableRewards(adUnitId)) {
            rewards.push_back(Reward{.Label = reward.Label, .Amount = reward.Amount});
        }
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    return rewards;
}

void MoPubAdManager::SelectReward(const std::string& adUnitId, const Reward& reward) {
    try {
        _sdk.SelectReward(adUnitId, Sdk::SdkReward{.Label = reward.Label, .Amount = reward.Amount});
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

// --- banners --------------------------------------------------------------

void MoPubAdManager::RequestBanner(const std::string& adUnitId, AdPosition position, MaxAdSize /*size*/) {
    // Only enabled banners are requested. The size argument is ignored in favour of the fixed
    // width and height.
    if (!isEnabled || !bannerAdUnitRequestMapping.contains(adUnitId)) {
        return;
    }
    TraceAd("AdRequested", "Banner", adUnitId);
    try {
        // The position is passed as its plain number, so the order of AdPosition must match the
        // numbering the SDK expects.
        _sdk.RequestBanner(adUnitId, static_cast<int>(position), BannerWidth, BannerHeight);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

bool MoPubAdManager::IsBannerReady(const std::string& adUnitId) {
    const AdRequestData* data = BannerRequest(adUnitId);
    return data != nullptr && data->requestStatus == AdRequestStatus::FILLED;
}

bool MoPubAdManager::IsBannerShown(const std::string& adUnitId) {
    // The readiness check comes first: for an unknown unit the right side is not evaluated, so
    // operator[] does not insert an entry.
    return IsBannerReady(adUnitId) && bannerAdUnitShownMapping[adUnitId];
}

void MoPubAdManager::ShowBanner(const std::string& adUnitId) {
    if (!isEnabled) {
        return;
    }
    try {
        _sdk.ShowBanner(adUnitId, true);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    // The flag changes only for a loaded banner. It is updated even if the SDK call threw, as the
    // exception has been handled by then.
    if (IsBannerReady(adUnitId)) {
        bannerAdUnitShownMapping[adUnitId] = true;
    }
}

// Has no enabled check, unlike ShowBanner, so a banner that is on screen can still be hidden after
// the manager was disabled.
void MoPubAdManager::HideBanner(const std::string& adUnitId) {
    try {
        _sdk.ShowBanner(adUnitId, false);
    } catch (const std::exception& exception) {
        LogException(exception);
    }
    if (IsBannerReady(adUnitId)) {
        bannerAdUnitShownMapping[adUnitId] = false;
    }
}

void MoPubAdManager::RefreshBanner(const std::string& adUnitId, const std::string& keywords) {
    try {
        _sdk.RefreshBanner(adUnitId, keywords, "");
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

// Returns the unit to its starting state but keeps it registered, so it can be requested again. An
// SDK exception is logged and the local state is still reset.
void MoPubAdManager::DestroyBanner(const std::string& adUnitId) {
    const auto found = bannerAdUnitRequestMapping.find(adUnitId);
    if (found == bannerAdUnitRequestMapping.end()) {
        return;
    }
    if (found->second.requestStatus != AdRequestStatus::NONE) {
        try {
            _sdk.DestroyBanner(adUnitId);
        } catch (const std::exception& exception) {
            LogException(exception);
        }
    }
    StopLoop(found->second);
    found->second.Reset();
    // Back to the value that EnableBanner starts with; find is used so that no entry is created
    // for a unit without one.
    if (const auto shown = bannerAdUnitShownMapping.find(adUnitId); shown != bannerAdUnitShownMapping.end()) {
        shown->second = true;
    }
}

// --- restarts -------------------------------------------------------------

void MoPubAdManager::DestroyInterstitialAd(const std::string& adUnitId) {
    // Clears just the local record and stops its loop; the SDK is not called.
    if (AdRequestData* data = Find(Kind::Interstitial, adUnitId)) {
        StopLoop(*data);
        data->Reset();
    }
}

void MoPubAdManager::RestartInterstitial() {
    // Nothing in the loop erases an entry, so iterating over the map while DestroyInterstitialAd
    // looks into it stays valid.
    for (auto& [id, data] : interstitialAdUnitRequestMapping) {
        StopLoop(data);
        data.Reset();
        DestroyInterstitialAd(id);
    }
}

// Units stay registered and can be requested again. Results noted in rewardedAdUnitResultMapping
// are left as they are.
void MoPubAdManager::RestartRewardedVideo() {
    for (auto& [id, data] : rewardedAdUnitRequestMapping) {
        StopLoop(data);
        data.Reset();
    }
}

void MoPubAdManager::RestartBanner() {
    for (auto& [id, data] : bannerAdUnitRequestMapping) {
        StopLoop(data);
        // DestroyBanner finds the entry again by its id and resets it without erasing it, so the
        // iteration continues undisturbed.
        DestroyBanner(id);
    }
}

// Stops the recorded loops and clears the records of all three formats. Registrations, intervals
// and SDK subscriptions remain, so new requests work without another Initialize.
void MoPubAdManager::Restart() {
    RestartInterstitial();
    RestartRewardedVideo();
    RestartBanner();
}

void MoPubAdManager::DisableInterstitialAd() {
    // Must come before the clear: the records hold the loop handles, and once they are gone
    // StopLoop has nothing to stop.
    RestartInterstitial();
    interstitialAdUnitRequestMapping.clear();
}

void MoPubAdManager::DisableBanner() {
    // Releases the SDK banners while their records still exist, as DestroyBanner returns early for
    // an unknown unit. Both maps are then emptied together, and EnableBanner has to register the
    // units anew.
    RestartBanner();
    bannerAdUnitRequestMapping.clear();
    bannerAdUnitShownMapping.clear();
}

} // namespace Vesperline::TransportLayer::Production
