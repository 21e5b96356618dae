/*
 * Runs one offer from popup to outcome. Offer stores the actions and subscribes to the popup's two
 * buttons and the ad result, and whichever handler settles the matter calls Resolve. Resolve drops
 * the subscriptions before it runs an action.
 */
#include "game/ui/SecondChanceOffer.h"

#include "engine/scene/Template.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"

namespace UI::Popups {

namespace TL = Vesperline::TransportLayer;

void SecondChanceOffer::Offer(const std::string& placement, Actions actions, const Engine::Template* variant) {
    // An offer still open is dropped here without running either of its actions.
    Cancel();
    _placement = placement;
    _actions = std::move(actions);
    // Must be set before the check below, since Resolve does nothing while no offer is pending.
    _pending = true;
    Managers::UIManager* screens = Managers::UIManager::Instance();
    if (screens == nullptr || screens->GetPopupUI<RewardedOptionPopupUI>(PopupTypes::RewardedOptionPopup) == nullptr) {
        Resolve(false);
        return;
    }
    _subscriptions.push_back(RewardedOptionPopupUI::NoThanksClicked.Subscribe([this] {
        if (!_waitingForVideo) {
            Resolve(false);
        }
    }));
    _subscriptions.push_back(RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe([this] {
        if (_waitingForVideo) {
            return;
        }
        // Set before the ad call, so a result reported during that call is accepted; from here on
        // both popup buttons are ignored.
        _waitingForVideo = true;
        // No video to show starts a request and reports nothing: fail now
        // rather than wait for a result that never comes.
        if (!TL::TL_AdUtility::ShowRewardedAd(_placement)) {
            Resolve(false);
        }
    }));
    _subscriptions.push_back(TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& /*unitId*/, const std::string& from, TL::AdResult result) {
            if (_waitingForVideo && from == _placement) {
                Resolve(result == TL::AdResult::REWARD);
            }
        }));
    screens->ChangeToPopup(PopupTypes::RewardedOptionPopup, std::any(variant));
}

void SecondChanceOffer::Cancel() {
    _subscriptions.clear();
    _pending = false;
    _waitingForVideo = false;
}

void SecondChanceOffer::Resolve(bool rewarded) {
    if (!_pending) {
        return;
    }
    // The actions are moved out first because Cancel resets the state and an action may start a
    // new Offer, which would overwrite the stored ones.
    Actions actions = std::move(_actions);
    Cancel();
    if (rewarded) {
        if (actions.Restart) {
            actions.Restart();
        }
    } else if (actions.Fail) {
        actions.Fail();
    }
}

} // namespace UI::Popups
