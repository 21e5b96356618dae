/*
 * Ties the mini-games' rewarded-option seam to the real popup in both directions: Link installs
 * the opener and forwards both button events, and OnDestroy undoes it.
 */
#include "game/ui/SecondChanceLinks.h"

#include "engine/scene/Template.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/UIManager.h"

#include <any>

namespace UI::Popups {
namespace {

void OpenRewardedOption(const Engine::Template* variant) {
    // The any holds a const Engine::Template* even when that is null, so the popup must cast to
    // exactly this type.
    if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
        screens->ChangeToPopup(PopupTypes::RewardedOptionPopup, std::any(variant));
    }
}

} // namespace

// Call once: a second call would forward each click twice.
void SecondChanceLinks::Link() {
    using Seam = GameMechBehaviours::MiniGames::RewardedOptionSeam;
    Seam::SetOpener(OpenRewardedOption);
    _subscriptions.push_back(RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe([] { Seam::WatchButtonClicked.Raise(); }));
    _subscriptions.push_back(RewardedOptionPopupUI::NoThanksClicked.Subscribe([] { Seam::NoThanksButtonClicked.Raise(); }));
}

void SecondChanceLinks::OnDestroy() {
    _subscriptions.clear();
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener(nullptr);
}

} // namespace UI::Popups
