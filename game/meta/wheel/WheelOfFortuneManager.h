#pragma once

#include "engine/events/Subscription.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "services/ads/AdTypes.h"

#include <string>
#include <vector>

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MetaGames::Wheel {

class Wheel;
class SoftWheel;
class Wheel3DButton;

// The wheel-of-fortune level: a few free spins of the green wheel, then the
// golden mega wheel, spun once more after a rewarded video or declined.
// Every spin pays its slice into the level; the level always succeeds.
class WheelOfFortuneManager : public MiniGames::MiniGameManager {
public:
    static constexpr const char* RewardedPlacement = "WheelRewarded";
    static constexpr const char* NoVideoText = "No video available!";
    // Seconds after the free wheel has grown before the hand shows the spin button.
    static constexpr float TutorialDelay = 1.0f;

    WheelOfFortuneManager() : MiniGameManager(MiniGameTypes::WheelOfFortune) {}

    // The running wheel level; the slices pay into it.
    static inline WheelOfFortuneManager* Instance = nullptr;

    struct Links {
        MetaGames::Wheel::SoftWheel* SoftWheel = nullptr;
        Wheel* RewardedWheel = nullptr;
        Wheel3DButton* TurnButton = nullptr;
        Wheel3DButton* NoThanksButton = nullptr;
        Wheel3DButton* RewardedButton = nullptr;
        Engine::Camera* Camera = nullptr;
        // Phase 0 taps the spin button, until the first spin.
        Tutorial::EasyTutorialHandler* Tutorial = nullptr;
    };
    void SetLinks(const Links& links);

    Engine::Camera* MiniGameCamera() const override { return _camera; }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    void OnTurnButtonClicked();
    void OnNoThanksClicked();
    void OnTurnComplete();
    void OnRewardedPressed();
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from,
                             Vesperline::TransportLayer::AdResult result);

    // The free spins this level gives: the configured count, at most
    // WheelOfFortuneLevels::MaxFreeSpins; none sends the player straight to
    // the mega wheel.
    static int FreeSpins();

    bool IsAnimating() const { return _animInProgress; }
    bool IsMegaPhase() const { return _currentIsRewarded; }
    bool IsWaitingForVideo() const { return _waitingForVideo; }
    bool IsFinished() const { return _finished; }
    int FreeSpinCounter() const { return _freeSpinCounter; }
    Wheel* CurrentWheel() const { return _currentWheel; }
    const Links& GetLinks() const { return _links; }

protected:
    void OnDestroy() override;

private:
    void ShowMegaWheel();
    void FinishTutorial();
    // Once only; later calls are ignored.
    void Finish();

    Links _links;
    SoftWheel* _softWheel = nullptr;
    Wheel* _rewardedWheel = nullptr;
    Wheel3DButton* _turnButton = nullptr;
    Wheel3DButton* _noThanksButton = nullptr;
    Wheel3DButton* _rewardedButton = nullptr;
    Engine::Camera* _camera = nullptr;
    Wheel* _currentWheel = nullptr;
    bool _currentIsRewarded = false;
    bool _animInProgress = false;
    int _freeSpinCounter = 0;
    bool _waitingForVideo = false;
    bool _finished = false;
    std::vector<Engine::Subscription> _subscriptions;
    // The two mega-phase buttons' own, dropped once the video has answered.
    std::vector<Engine::Subscription> _offerSubscriptions;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
