/*
 * Opens the rewarded offer and shows its ad through replaceable hooks; without a hook, the offer
 * counts as declined and the ad goes to the ad service.
 */
#include "game/minigames/sms_shredding/SMSRewardedOption.h"

#include "services/ads/TL_AdUtility.h"

namespace SMSMiniGame {

void SMSRewardedOption::Open() {
    if (_opener) {
        _opener();
        return;
    }
    NoThanksButtonClicked.Raise();
}

bool SMSRewardedOption::ShowRewardedAd(const std::string& placement) {
    if (_adShower) {
        return _adShower(placement);
    }
    return Vesperline::TransportLayer::TL_AdUtility::ShowRewardedAd(placement);
}

// Listeners go along with the hooks, so they must subscribe again afterwards.
void SMSRewardedOption::Reset() {
    _opener = nullptr;
    _adShower = nullptr;
    WatchButtonClicked.Clear();
    NoThanksButtonClicked.Clear();
}

} // namespace SMSMiniGame
