#pragma once

#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"

namespace GameMechBehaviours::MiniGames::MoneyCup {

class MoneyCupMiniGameController;

// The shell game's root, the host's view of it: it hands the level to its
// controller once shown, and offers the second try for a rewarded video.
class MoneyCupMiniGame : public MiniGameManager {
public:
    static constexpr const char* RewardedPlacement = "MoneyCup";

    MoneyCupMiniGame() : MiniGameManager(MiniGameTypes::CupMoney) {}

    void SetController(MoneyCupMiniGameController* controller) { this->controller = controller; }

    Engine::Camera* MiniGameCamera() const override;
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    // The rewarded-option popup for a second try; a watched video lets the
    // controller take another pick, anything else fails the level.
    void OfferSecondTry();
    // Once only; later calls are ignored.
    void Finish(bool success);

    bool IsOfferingSecondTry() const { return _offer.IsPending(); }
    bool IsFinished() const { return _finished; }

    MoneyCupMiniGameController* controller = nullptr;

private:
    int _levelIndex = 0;
    bool _finished = false;
    GameMechBehaviours::MiniGames::SecondChanceOffer _offer;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
