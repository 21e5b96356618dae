/*
 * Routes a request for the rewarded offer to the installed opener, or to the decline event when
 * there is none.
 */
#include "game/minigames/timing_throw/RewardedOfferSeam.h"

namespace TimingThrowMoney {

void RewardedOfferSeam::ChangeToRewardedOptionPopup() {
    if (_opener) {
        _opener();
        return;
    }
    // Raised inside this call, so the caller must have subscribed beforehand.
    NoThanksClicked.Raise();
}

void RewardedOfferSeam::SetPopupOpener(std::function<void()> opener) { _opener = std::move(opener); }

bool RewardedOfferSeam::HasPopup() { return static_cast<bool>(_opener); }

void RewardedOfferSeam::Reset() {
    _opener = nullptr;
    WatchRewardedButtonClicked.Clear();
    NoThanksClicked.Clear();
}

} // namespace TimingThrowMoney
