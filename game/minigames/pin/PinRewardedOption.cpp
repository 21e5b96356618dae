/*
 * Holds static hooks that decide what opening the offer and showing the ad do. With no opener set,
 * Open raises NoThanksButtonClicked before it returns, so callers must subscribe before they call
 * it.
 */
#include "game/minigames/pin/PinRewardedOption.h"

#include "services/ads/TL_AdUtility.h"

namespace PinMiniGame {

void PinRewardedOption::Open() {
    if (_opener) {
        _opener();
        return;
    }
    NoThanksButtonClicked.Raise();
}

bool PinRewardedOption::ShowRewardedAd(const std::string& placement) {
    if (_adShower) {
        return _adShower(placement);
    }
    return Vesperline::TransportLayer::TL_AdUtility::ShowRewardedAd(placement);
}

void PinRewardedOption::Reset() {
    _opener = nullptr;
    _adShower = nullptr;
    WatchButtonClicked.Clear();
    NoThanksButtonClicked.Clear();
}

} // namespace PinMiniGame
