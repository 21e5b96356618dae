/*
 * Ties the mini-game's activation steps to its controller. Before activation it stores the level
 * index and subscribes to the ad result and the two reward option buttons; after activation it
 * starts the game and passes the index on; before deactivation it drops the subscriptions.
 */
#include "game/minigames/money_slap/MoneySlapMinigame.h"

#include "game/minigames/money_slap/MoneySlapMinigameController.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "services/ads/TL_AdUtility.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

Engine::Camera* MoneySlapMinigame::MiniGameCamera() const {
    return controller != nullptr ? controller->miniGameCamera() : nullptr;
}

void MoneySlapMinigame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    using Vesperline::TransportLayer::TL_AdUtility;
    _levelIndex = minigameLevelIndex;
    // Cleared first, so activating twice in a row doesn't leave two handlers on each event.
    _subscriptions.clear();
    _subscriptions.push_back(TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& /*unitId*/, const std::string& from, Vesperline::TransportLayer::AdResult result) {
            // Tested when the event arrives, since the handler captures this and not the
            // controller.
            if (controller != nullptr) {
                // Only REWARD counts as success; any other result reaches the controller as false.
                controller->OnRewardedResult(from, result == Vesperline::TransportLayer::AdResult::REWARD);
            }
        }));
    _subscriptions.push_back(GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Subscribe([this] {
        if (controller != nullptr) {
            controller->OnWatchClicked();
        }
    }));
    _subscriptions.push_back(GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Subscribe([this] {
        if (controller != nullptr) {
            controller->OnNoThanksClicked();
        }
    }));
}

void MoneySlapMinigame::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    if (controller != nullptr) {
        // Uses the index stored before activation, as this step receives none.
        controller->Init(_levelIndex);
    }
}

void MoneySlapMinigame::OnJustBeforeMiniGameDeActivated() { _subscriptions.clear(); }

} // namespace GameMechBehaviours::MiniGames::MoneySlap
