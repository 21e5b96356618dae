/*
 * Keeps the popup and the ad call behind two replaceable functions. A missing opener turns Open
 * into a decline, and a missing ad function falls back to the ad utility.
 */
#include "game/minigames/framework/RewardedOptionSeam.h"

#include "services/ads/TL_AdUtility.h"

namespace GameMechBehaviours::MiniGames {

bool RewardedOptionSeam::Open(const Engine::Template* variant) {
    if (_opener) {
        _opener(variant);
        return true;
    }
    // Listeners must subscribe before calling Open, or they miss this decline.
    NoThanksButtonClicked.Raise();
    return false;
}

bool RewardedOptionSeam::ShowRewardedAd(const std::string& placement) {
    return _adShower ? _adShower(placement) : Vesperline::TransportLayer::TL_AdUtility::ShowRewardedAd(placement);
}

void RewardedOptionSeam::Reset() {
    _opener = nullptr;
    _adShower = nullptr;
    WatchButtonClicked.Clear();
    NoThanksButtonClicked.Clear();
}

} // namespace GameMechBehaviours::MiniGames
