/*
 * Runs one offer from opening the popup to a single outcome. Offer stores the actions, subscribes
 * to the two buttons and the ad results, and only then opens the popup. The callbacks all end in
 * Resolve, which closes the offer and picks the action.
 */
#include "game/minigames/framework/SecondChanceOffer.h"

#include "engine/log/Log.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "services/ads/TL_AdUtility.h"

namespace GameMechBehaviours::MiniGames {

namespace TL = Vesperline::TransportLayer;

void SecondChanceOffer::Offer(const std::string& placement, Actions actions) {
    Offer(placement, std::move(actions), Options{});
}

void SecondChanceOffer::Offer(const std::string& placement, Actions actions, Options options) {
    // An offer still open is dropped without running any of its actions.
    Cancel();
    _placement = placement;
    _actions = std::move(actions);
    _options = std::move(options);
    _pending = true;
    _subscriptions.push_back(RewardedOptionSeam::NoThanksButtonClicked.Subscribe([this] {
        // Once a video has been asked for, a decline no longer counts and the ad result decides.
        if (!_waitingForVideo) {
            Resolve(Outcome::Declined);
        }
    }));
    _subscriptions.push_back(RewardedOptionSeam::WatchButtonClicked.Subscribe([this] {
        if (_waitingForVideo) {
            return;
        }
        // Set before the ad call, so a decline or second press raised during it is ignored.
        _waitingForVideo = true;
        // No video to show starts a request and reports nothing: fail now
        // rather than wait for a result that never comes.
        if (!RewardedOptionSeam::ShowRewardedAd(_placement)) {
            if (_options.Log != nullptr && !_options.NoVideoWarning.empty()) {
                _options.Log->Warning(_options.NoVideoWarning);
            }
            Resolve(Outcome::Failed);
        }
    }));
    _subscriptions.push_back(TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& /*unitId*/, const std::string& from, TL::AdResult result) {
            // The placement is the mini-game's own: its result answers the
            // offer, asked for by the retry button or not.
            if (from == _placement) {
                Resolve(result == TL::AdResult::REWARD ? Outcome::Rewarded : Outcome::Failed);
            }
        }));
    if (!RewardedOptionSeam::HasOpener() && _options.Log != nullptr && !_options.NoPopupNote.empty()) {
        _options.Log->Info(_options.NoPopupNote);
    }
    // Must come last: with no opener this declines at once, so an action may have run before Offer
    // returns.
    RewardedOptionSeam::Open(_options.Variant);
}

void SecondChanceOffer::Cancel() {
    _subscriptions.clear();
    _pending = false;
    _waitingForVideo = false;
}

void SecondChanceOffer::Resolve(Outcome outcome) {
    if (!_pending) {
        return;
    }
    // The actions are taken out and the offer closed before one runs, so an action that makes a
    // new offer does not have it cancelled here.
    Actions actions = std::move(_actions);
    Cancel();
    // A decline with no Decline action falls through to Fail.
    const std::function<void()>& action = outcome == Outcome::Rewarded                       ? actions.Restart
                                          : outcome == Outcome::Declined && actions.Decline ? actions.Decline
                                                                                            : actions.Fail;
    if (action) {
        action();
    }
}

} // namespace GameMechBehaviours::MiniGames
