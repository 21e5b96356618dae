/*
 * Connects the mini-games' rewarded-option seam with the popup in both directions: the seam's
 * opener shows the popup, and the popup's two button events are raised again on the seam. Link
 * sets this up and OnDestroy takes it down.
 */
#include "app/SecondChanceLinks.h"

#include "game/minigames/framework/RewardedOptionSeam.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/UIManager.h"

#include <any>

namespace App {
namespace {

void OpenRewardedOption() {
    // Without a UI manager the request is dropped.
    if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
        screens->ChangeToPopup(UI::PopupTypes::RewardedOptionPopup, std::any());
    }
}

} // namespace

void SecondChanceLinks::Link() {
    using Seam = GameMechBehaviours::MiniGames::RewardedOptionSeam;
    using Popup = UI::Popups::RewardedOptionPopupUI;
    Seam::SetOpener(OpenRewardedOption);
    _subscriptions.push_back(Popup::WatchRewardedButtonClicked.Subscribe([] { Seam::WatchButtonClicked.Raise(); }));
    _subscriptions.push_back(Popup::NoThanksClicked.Subscribe([] { Seam::NoThanksButtonClicked.Raise(); }));
}

void SecondChanceLinks::OnDestroy() {
    _subscriptions.clear();
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener(nullptr);
}

} // namespace App
