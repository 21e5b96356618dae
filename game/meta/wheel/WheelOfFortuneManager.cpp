/*
 * Runs the wheel level as a small state machine. Activation subscribes to the buttons, wheels and
 * ad results, then grows the first wheel. A press spins the free wheel or, on the mega wheel, asks
 * for a video; each finished turn unlocks the next spin, brings in the mega wheel or ends the
 * level. _animInProgress holds off spin presses while something moves, _currentIsRewarded marks
 * the mega phase, _waitingForVideo spans an ad request, and _finished lets the level end only
 * once.
 */
#include "game/meta/wheel/WheelOfFortuneManager.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/meta/wheel/SoftWheel.h"
#include "game/meta/wheel/Wheel.h"
#include "game/meta/wheel/Wheel3DButton.h"
#include "game/meta/wheel/WheelOfFortuneLevels.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/analytics/TL_AnalyticsUtility.h"

#include <algorithm>

namespace GameMechBehaviours::MetaGames::Wheel {

namespace TL = Vesperline::TransportLayer;

void WheelOfFortuneManager::SetLinks(const Links& links) {
    _links = links;
    _softWheel = links.SoftWheel;
    _rewardedWheel = links.RewardedWheel;
    _turnButton = links.TurnButton;
    _noThanksButton = links.NoThanksButton;
    _rewardedButton = links.RewardedButton;
    _camera = links.Camera;
}

// A configured -1 gives 0 and 25 gives 10. The setting is read afresh at each call, not fixed when
// the level starts.
int WheelOfFortuneManager::FreeSpins() {
    return std::clamp(Managers::GameConfig::WheelTurnChance(), 0, WheelOfFortuneLevels::MaxFreeSpins);
}

void WheelOfFortuneManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    Instance = this;
    // Drops what an earlier activation left, so that one press is not answered twice.
    _subscriptions.clear();
    _offerSubscriptions.clear();
    // Shared by the spin button, the video button and a touch on either wheel; OnTurnButtonClicked
    // tells the cases apart by phase.
    auto turn = [this] { OnTurnButtonClicked(); };
    if (_turnButton != nullptr) {
        _subscriptions.push_back(_turnButton->OnTurnClicked.Subscribe(turn));
    }
    if (_rewardedButton != nullptr) {
        _offerSubscriptions.push_back(_rewardedButton->OnTurnClicked.Subscribe(turn));
    }
    if (_noThanksButton != nullptr) {
        _offerSubscriptions.push_back(_noThanksButton->OnTurnClicked.Subscribe([this] { OnNoThanksClicked(); }));
    }
    for (Wheel* wheel : {static_cast<Wheel*>(_softWheel), _rewardedWheel}) {
        if (wheel != nullptr) {
            _subscriptions.push_back(wheel->OnTurnClicked.Subscribe(turn));
            _subscriptions.push_back(wheel->OnTurnComplete.Subscribe([this] { OnTurnComplete(); }));
            wheel->GetTransform().SetLocalScale(Engine::Vec3(0.0f));
            wheel->Owner().SetActive(false);
        }
    }
    _subscriptions.push_back(TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& unitId, const std::string& from, TL::AdResult result) {
            OnRewardedAdWatched(unitId, from, result);
        }));
}

void WheelOfFortuneManager::OnJustAfterMiniGameActivated() {
    for (Wheel3DButton* button : {_noThanksButton, _rewardedButton}) {
        if (button != nullptr) {
            button->Owner().SetActive(false);
        }
    }
    // Spin presses are ignored from here until the first wheel has finished growing.
    _animInProgress = true;
    const int spins = FreeSpins();
    Ctx().Trace().Write("WheelOfFortuneStarted", {{"freeSpins", spins}});
    if (spins == 0 || _softWheel == nullptr) {
        // No free spins configured: the level opens on the mega wheel.
        if (_turnButton != nullptr) {
            _turnButton->Owner().SetActive(false);
        }
        ShowMegaWheel();
        return;
    }
    if (_turnButton != nullptr) {
        _turnButton->Activate();
    }
    _currentWheel = _softWheel;
    _softWheel->SetRemainingText(spins, spins);
    // The level starts only when the wheel is full size, and the tutorial hand is asked for after
    // that, provided no spin has been made.
    _softWheel->Activate([this] {
        StartMiniGame();
        _animInProgress = false;
        if (_links.Tutorial != nullptr && !_links.Tutorial->TutorialPhases().empty() && _freeSpinCounter == 0) {
            _links.Tutorial->ShowTutorial(0, TutorialDelay);
        }
    });
}

void WheelOfFortuneManager::FinishTutorial() {
    if (_links.Tutorial != nullptr) {
        _links.Tutorial->Finish();
    }
}

void WheelOfFortuneManager::OnJustBeforeMiniGameDeActivated() {
    FinishTutorial();
    _subscriptions.clear();
    _offerSubscriptions.clear();
    // Cleared only if it is still this manager, so a level that has since taken over keeps its own
    // entry.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Covers a manager destroyed without being deactivated first, which would leave Instance pointing
// at a dead object.
void WheelOfFortuneManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void WheelOfFortuneManager::OnTurnButtonClicked() {
    if (_animInProgress || _finished || _currentWheel == nullptr) {
        return;
    }
    if (_currentIsRewarded) {
        OnRewardedPressed();
        return;
    }
    _animInProgress = true;
    if (_freeSpinCounter == 0) {
        FinishTutorial();
    }
    // Counted before the label is set, so with 3 free spins the first press already shows 2 left.
    ++_freeSpinCounter;
    const int spins = FreeSpins();
    if (_softWheel != nullptr) {
        _softWheel->SetRemainingText(spins - _freeSpinCounter, spins);
    }
    Ctx().Trace().Write("WheelSpin", {{"wheel", "Soft"}, {"spin", _freeSpinCounter}});
    _currentWheel->RotateWheel();
}

// Runs at the end of each spin. With 3 free spins, the first two ends release the lock; the third
// finds 3 >= 3, sends the free wheel away and keeps the lock until the mega wheel has grown. A
// mega spin ends the level.
void WheelOfFortuneManager::OnTurnComplete() {
    if (_currentIsRewarded) {
        Finish();
    } else if (_freeSpinCounter >= FreeSpins()) {
        if (_turnButton != nullptr) {
            _turnButton->Deactivate();
        }
        if (_softWheel != nullptr) {
            // The mega wheel waits until the free one has gone, because both stand on the same
            // spot.
            _softWheel->Deactivate([this] { ShowMegaWheel(); });
        } else {
            ShowMegaWheel();
        }
    } else {
        _animInProgress = false;
    }
}

void WheelOfFortuneManager::ShowMegaWheel() {
    if (_rewardedButton != nullptr) {
        _rewardedButton->Activate();
    }
    if (_noThanksButton != nullptr) {
        _noThanksButton->Activate();
    }
    _currentWheel = _rewardedWheel;
    if (_rewardedWheel == nullptr) {
        Ctx().GetLog().Error("WheelOfFortune: no mega wheel; the level ends");
        StartMiniGame();
        Finish();
        return;
    }
    // True when no free spin was played. The level has then not been started yet, so the mega
    // wheel's callback does it; otherwise the free wheel's callback already has.
    const bool opening = _freeSpinCounter == 0;
    _rewardedWheel->Activate([this, opening] {
        if (opening) {
            StartMiniGame();
        }
        _currentIsRewarded = true;
        _animInProgress = false;
    });
}

void WheelOfFortuneManager::OnRewardedPressed() {
    // One video at a time: a second press while one is on its way would
    // spin or end the level twice.
    if (_waitingForVideo || _finished) {
        return;
    }
    if (Managers::LevelManager::HasSession()) {
        const auto& session = Managers::LevelManager::Session();
        TL::TL_AnalyticsUtility::SendEventWithParameters(
            "UI_Button_Rewarded_SpinMega",
            {{"LevelIndex", session.CurrentLevelIndex() + 1},
             {"LevelTag", GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID())}});
    }
    // Only tells the player. The request below is still made, and its return value decides whether
    // to wait.
    if (!TL::TL_AdUtility::HasRewardedVideo()) {
        if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
            screens->ShowFeedBackText(NoVideoText);
        }
    }
    // Waiting before asking: an answer may come before the call returns.
    // Without a video nothing will answer: the buttons stay live, so the
    // player can try again or say no thanks.
    _waitingForVideo = true;
    if (!TL::TL_AdUtility::ShowRewardedAd(RewardedPlacement)) {
        _waitingForVideo = false;
    }
}

void WheelOfFortuneManager::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                TL::AdResult result) {
    // The ad event is not tied to this level's placement, so answers for other placements are
    // dropped, as are those nobody here is waiting for.
    if (from != RewardedPlacement || !_waitingForVideo || _finished) {
        return;
    }
    _waitingForVideo = false;
    // OnNoThanksClicked does not look at _animInProgress, so without this a press on no thanks
    // during the mega spin would end the level before the slice pays.
    _offerSubscriptions.clear();
    if (result == TL::AdResult::REWARD && _rewardedWheel != nullptr) {
        _animInProgress = true;
        Ctx().Trace().Write("WheelSpin", {{"wheel", "Mega"}, {"spin", 1}});
        _rewardedWheel->RotateWheel();
    } else {
        Finish();
    }
}

void WheelOfFortuneManager::OnNoThanksClicked() {
    if (_waitingForVideo || _finished) {
        return;
    }
    Finish();
}

void WheelOfFortuneManager::Finish() {
    if (_finished) {
        return;
    }
    // Set before the call below, so that anything it sets off which leads back here returns at
    // once.
    _finished = true;
    _animInProgress = true;
    FinishMiniGame(true);
}

} // namespace GameMechBehaviours::MetaGames::Wheel
