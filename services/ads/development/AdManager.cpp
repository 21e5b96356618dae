/*
 * Plays out ad shows with trace lines and events alone. Each show writes AdShown at once, then
 * posts a callback that writes AdClosed and raises the result, so the caller has returned before
 * its result arrives. Unit ids are not checked against the stored lists.
 */
#include "services/ads/development/AdManager.h"

#include "engine/app/Context.h"

namespace Vesperline::TransportLayer::Development {

AdManager::AdManager(Engine::Context& context) : _context(context), _engine(context), _later(context.MainThread()) {}

void AdManager::InitializeMoPub(Engine::Component* /*container*/, const MoPubAdManagerConfig& config, bool /*isConsentGiven*/) {
    // Cleared first, so a second call replaces the lists instead of adding to them.
    _interstitialUnits.clear();
    _rewardedUnits.clear();
    _bannerUnits.clear();
    for (const auto& unit : config.InterstitialAdUnits) _interstitialUnits.push_back(unit.id);
    for (const auto& unit : config.RewardedAdUnits) _rewardedUnits.push_back(unit.id);
    for (const auto& unit : config.BannerAdUnits) _bannerUnits.push_back(unit.id);
}

void AdManager::ShowInterstitialAd(const std::string& adUnitId) {
    if (!_interstitialDisabled) {
        _context.Trace().Write("AdShown", {{"format", "Interstitial"}, {"unit", adUnitId}});
        _later.Post([this, adUnitId] {
            _context.Trace().Write("AdClosed", {{"format", "Interstitial"}, {"unit", adUnitId}, {"result", ToString(AdResult::CLOSE)}});
            _onInterstitialShow.Raise(adUnitId, AdResult::CLOSE);
        });
    }
}

void AdManager::ShowRewardedVideo(const std::string& adUnitId, const std::string& from) {
    const int draw = _context.GetRandom().Range(0, 100);
    // The comparison includes 10, so eleven of the hundred draws close without a reward: 10
    // closes, 11 pays. The result is fixed here, before the callback is posted.
    const AdResult result = draw <= 10 ? AdResult::CLOSE : AdResult::REWARD;
    _context.Trace().Write("AdShown", {{"format", "Rewarded"}, {"unit", adUnitId}, {"placement", from}});
    _later.Post([this, adUnitId, from, result] {
        _context.Trace().Write("AdClosed", {{"format", "Rewarded"}, {"unit", adUnitId}, {"placement", from}, {"result", ToString(result)}});
        _onRewardedShow.Raise(adUnitId, from, result);
    });
}

} // namespace Vesperline::TransportLayer::Development
