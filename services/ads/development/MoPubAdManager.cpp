/*
 * Simulates loading ads for registered units. EnableInterstitialAd and SetupRewardedVideo create
 * the entries, StartRequest runs one RequestLoop per unit, and the loop marks its entry FILLED
 * after a wait and a lucky draw. A show uses up the filled entry and posts its result for later.
 * The loop finds its entry by id after each wait, because entries can be removed meanwhile.
 */
#include "services/ads/development/MoPubAdManager.h"

#include "engine/app/Context.h"

#include <algorithm>

namespace Vesperline::TransportLayer::Development {

MoPubAdManager::MoPubAdManager(Engine::Context& context) : _context(context), _later(context.MainThread()) {}

void MoPubAdManager::Stop(AdRequestData& data) {
    if (data.requestRoutine) {
        // Stopped before the reset: a loop left running would later mark the unit FILLED again.
        _context.Routines().Stop(data.requestRoutine);
    }
    data.Reset();
}

void MoPubAdManager::Restart() {
    RestartInterstitial();
    RestartRewardedVideo();
    RestartBanner();
}

void MoPubAdManager::RestartInterstitial() {
    for (auto& [id, data] : _interstitials) {
        Stop(data);
    }
}

void MoPubAdManager::RestartRewardedVideo() {
    for (auto& [id, data] : _rewarded) {
        Stop(data);
    }
}

void MoPubAdManager::EnableInterstitialAd(const std::vector<std::string>& adUnitIds) {
    for (const auto& id : adUnitIds) {
        // A unit already known keeps its entry, and with it a loaded ad or a running request.
        _interstitials.try_emplace(id);
    }
}

void MoPubAdManager::SetupRewardedVideo(const std::vector<std::string>& adUnitIds) {
    for (const auto& id : adUnitIds) {
        _rewarded.try_emplace(id);
    }
}

void MoPubAdManager::DisableInterstitialAd() {
    // Must come before the clear, which would lose the handles needed to stop the loops.
    RestartInterstitial();
    _interstitials.clear();
}

void MoPubAdManager::DestroyInterstitialAd(const std::string& adUnitId) {
    if (const auto found = _interstitials.find(adUnitId); found != _interstitials.end()) {
        Stop(found->second);
    }
}

bool MoPubAdManager::IsInterstitialReady(const std::string& adUnitId) {
    const auto found = _interstitials.find(adUnitId);
    return _isEnabled && found != _interstitials.end() && found->second.requestStatus == AdRequestStatus::FILLED;
}

bool MoPubAdManager::HasRewardedVideo(const std::string& adUnitId) {
    const auto found = _rewarded.find(adUnitId);
    return _isEnabled && found != _rewarded.end() && found->second.requestStatus == AdRequestStatus::FILLED;
}

void MoPubAdManager::StartRequest(std::map<std::string, AdRequestData>& map, const std::string& adUnitId, bool interstitial) {
    const auto found = map.find(adUnitId);
    if (!_isEnabled || _container == nullptr || found == map.end()) {
        return;
    }
    AdRequestData& data = found->second;
    // One request at a time for a unit, and a loaded ad is not thrown away for a new one.
    if (data.requestStatus == AdRequestStatus::REQUESTING || data.requestStatus == AdRequestStatus::FILLED) {
        return;
    }
    data.Reset();
    // Set before the loop starts, so that it cannot overwrite a status the loop has written.
    data.requestStatus = AdRequestStatus::REQUESTING;
    const Engine::RoutineHandle handle = _container->StartRoutine(RequestLoop(interstitial, adUnitId, 0));
    // The handle is stored only for a loop still running; one that has already ended must not
    // leave a stale handle behind.
    if (const auto again = map.find(adUnitId); again != map.end() && _context.Routines().IsRunning(handle)) {
        again->second.requestRoutine = handle;
    }
}

// The id is taken by value because the coroutine outlives the call that started it.
Engine::Routine MoPubAdManager::RequestLoop(bool interstitial, std::string adUnitId, int intervalIndex) {
    auto& map = interstitial ? _interstitials : _rewarded;
    const auto& intervals = interstitial ? _interstitialIntervals : _rewardedIntervals;
    int i = intervalIndex;
    while (true) {
        while (!_context.Device().IsOnline()) {
            co_await Engine::Wait::RealSeconds{1.0};
        }
        // Past the end, the last interval repeats: with 5, 10 and 20 the waits are 5, 10, 20, 20
        // and so on.
        i = std::clamp(i, 0, static_cast<int>(intervals.size()) - 1);
        co_await Engine::Wait::RealSeconds{static_cast<double>(intervals[static_cast<std::size_t>(i)])};
        const auto found = map.find(adUnitId);
        if (found == map.end()) {
            co_return;
        }
        const int draw = _context.GetRandom().Range(0, 100);
        // Draws 0 to 84 fill; 85 and above go round again with the next interval.
        if (draw < 85) {
            found->second.requestStatus = AdRequestStatus::FILLED;
            found->second.requestRoutine = {};
            co_return;
        }
        found->second.requestStatus = draw < 95 ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
        ++i;
        found->second.requestStatus = AdRequestStatus::REQUESTING;
    }
}

void MoPubAdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!IsInterstitialReady(adUnitId)) {
        return;
    }
    // Reset before the new request, since StartRequest turns away a unit that is still FILLED.
    _interstitials[adUnitId].Reset();
    _later.Post([this, adUnitId] { _onInterstitialShow.Raise(adUnitId, AdResult::CLOSE); });
    RequestInterstitialAd(adUnitId);
}

void MoPubAdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    if (!HasRewardedVideo(adUnitId)) {
        return;
    }
    const int draw = _context.GetRandom().Range(0, 100);
    // For example, 84 pays, 85 closes and 95 is an error. Unlike an interstitial, the next video
    // is not requested here.
    const AdResult result = draw < 85 ? AdResult::REWARD : (draw < 95 ? AdResult::CLOSE : AdResult::ERROR);
    _rewarded[adUnitId].Reset();
    _later.Post([this, adUnitId, from, result] { _onRewardedShow.Raise(adUnitId, from, result); });
}

} // namespace Vesperline::TransportLayer::Development
