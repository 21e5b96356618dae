/*
 * Links the host's activation calls to the controller and reports one result per activation. The
 * level index is stored before activation and used after it; from then on the level ends through
 * Finish, either directly or when a second-try offer fails.
 */
#include "game/minigames/money_cup/MoneyCupMiniGame.h"

#include "engine/app/Context.h"
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"

namespace GameMechBehaviours::MiniGames::MoneyCup {

Engine::Camera* MoneyCupMiniGame::MiniGameCamera() const {
    return controller != nullptr ? controller->miniGameCamera() : nullptr;
}

void MoneyCupMiniGame::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _levelIndex = minigameLevelIndex;
    _finished = false;
}

void MoneyCupMiniGame::OnJustAfterMiniGameActivated() {
    const bool playable = controller != nullptr && controller->Init(_levelIndex);
    StartMiniGame();
    if (!playable) {
        // Nothing to play: end the level rather than leave it hanging.
        Finish(false);
    }
}

// The offer's callbacks hold this object, so a pending one is dropped before the game goes away.
void MoneyCupMiniGame::OnJustBeforeMiniGameDeActivated() { _offer.Cancel(); }

void MoneyCupMiniGame::OfferSecondTry() {
    if (_finished) {
        return;
    }
    Ctx().Trace().Write("SecondChanceOffered", {{"kind", std::string("CupMoney")}});
    _offer.Offer(RewardedPlacement, {.Restart =
                                         [this] {
                                             if (controller != nullptr) {
                                                 controller->RetryLoad();
                                             }
                                         },
                                     .Fail = [this] { Finish(false); }});
}

void MoneyCupMiniGame::Finish(bool success) {
    if (_finished) {
        return;
    }
    // Set before the host is told, so a call that comes back here during FinishMiniGame does
    // nothing.
    _finished = true;
    FinishMiniGame(success);
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
