#include "app/SecondChanceLinks.h"

#include "game/minigames/automat_shopping/SecondChanceOffer.h"
#include "game/minigames/money_slap/RewardedOptionSeam.h"
#include "game/minigames/pin/PinRewardedOption.h"
#include "game/minigames/sms_shredding/SMSRewardedOption.h"
#include "game/minigames/timing_throw/RewardedOfferSeam.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/UIManager.h"

#include <any>

namespace App {
namespace {

void OpenRewardedOption() {
    if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
        screens->ChangeToPopup(UI::PopupTypes::RewardedOptionPopup, std::any());
    }
}

} // namespace

void SecondChanceLinks::Link() {
    SMSMiniGame::SMSRewardedOption::SetOpener(OpenRewardedOption);
    PinMiniGame::PinRewardedOption::SetOpener(OpenRewardedOption);
    TimingThrowMoney::RewardedOfferSeam::SetPopupOpener(OpenRewardedOption);
    AutomatShoppingMiniGame::SecondChanceOffer::SetPopupOpener(OpenRewardedOption);
    GameMechBehaviours::MiniGames::MoneySlap::RewardedOptionSeam::SetPresenter([](const std::string&) {
        OpenRewardedOption();
        return Managers::UIManager::Instance() != nullptr;
    });
    using Popup = UI::Popups::RewardedOptionPopupUI;
    _subscriptions.push_back(Popup::WatchRewardedButtonClicked.Subscribe([] {
        SMSMiniGame::SMSRewardedOption::WatchButtonClicked.Raise();
        PinMiniGame::PinRewardedOption::WatchButtonClicked.Raise();
        TimingThrowMoney::RewardedOfferSeam::WatchRewardedButtonClicked.Raise();
        AutomatShoppingMiniGame::SecondChanceOffer::WatchRewardedButtonClicked.Raise();
        GameMechBehaviours::MiniGames::MoneySlap::RewardedOptionSeam::WatchClicked.Raise();
    }));
    _subscriptions.push_back(Popup::NoThanksClicked.Subscribe([] {
        SMSMiniGame::SMSRewardedOption::NoThanksButtonClicked.Raise();
        PinMiniGame::PinRewardedOption::NoThanksButtonClicked.Raise();
        TimingThrowMoney::RewardedOfferSeam::NoThanksClicked.Raise();
        AutomatShoppingMiniGame::SecondChanceOffer::NoThanksClicked.Raise();
        GameMechBehaviours::MiniGames::MoneySlap::RewardedOptionSeam::NoThanksClicked.Raise();
    }));
}

void SecondChanceLinks::OnDestroy() {
    _subscriptions.clear();
    SMSMiniGame::SMSRewardedOption::SetOpener(nullptr);
    PinMiniGame::PinRewardedOption::SetOpener(nullptr);
    TimingThrowMoney::RewardedOfferSeam::SetPopupOpener(nullptr);
    AutomatShoppingMiniGame::SecondChanceOffer::SetPopupOpener(nullptr);
    GameMechBehaviours::MiniGames::MoneySlap::RewardedOptionSeam::SetPresenter(nullptr);
}

} // namespace App
