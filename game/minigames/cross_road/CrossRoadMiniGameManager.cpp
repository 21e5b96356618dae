/*
 * Runs one round: it builds the chosen level, puts the first banknote in play and passes taps on
 * to it. The banknote's fate comes back through ChangeToNextMoney or HitCar, and each of them
 * advances the index and then brings up the next banknote or ends the play. The index counts
 * banknotes used and the counter those delivered, so their difference is the number lost, which
 * decides whether three can still be reached. _gameFinished stops play at once, while _finished is
 * set later, when the result is reported, and keeps that to a single time.
 */
#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/cross_road/CrossRoadCamera.h"
#include "game/minigames/cross_road/CrossRoadLevelData.h"
#include "game/minigames/cross_road/CrossRoadSuitcase.h"
#include "game/minigames/cross_road/RoadMoney.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::CrossRoad {

using Haptics::HapticTypes;
using Managers::VibrationManager;

int CrossRoadMiniGameManager::MoneyCount() const {
    return _crossRoadLevelData != nullptr ? static_cast<int>(_crossRoadLevelData->RoadMoneys.size()) : 0;
}

// Prepares a fresh round before it is shown. The early returns leave _crossRoadLevelData null on a
// first activation, which OnJustAfterMiniGameActivated turns into a lost level.
void CrossRoadMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _easyTutorialHandler = Owner().GetComponent<Tutorial::EasyTutorialHandler>();
    _currentMoneyIndex = 0;
    _moneyCounter = 0;
    _gameFinished = false;
    _finished = false;
    if (_links.Suitcase != nullptr) {
        _links.Suitcase->ChangeCollectedText(fmt::format("0/{}", Needed));
    }
    if (_links.LevelPrefabs.empty()) {
        Ctx().GetLog().Error("CrossRoadMiniGameManager: no level templates");
        return;
    }
    const int count = static_cast<int>(_links.LevelPrefabs.size());
    // Wraps any index into the list: with 5 levels, 7 gives 2 and -1 gives 4. The empty check
    // above keeps count from being zero here.
    _playedLevel = ((minigameLevelIndex % count) + count) % count;
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& level = scene.Instantiate(_links.LevelPrefabs[static_cast<std::size_t>(_playedLevel)], &Owner());
    scene.EndBuild();
    _crossRoadLevelData = level.GetComponent<CrossRoadLevelData>();
    if (_crossRoadLevelData == nullptr || _crossRoadLevelData->RoadMoneys.empty() ||
        _crossRoadLevelData->FinishLine == nullptr) {
        Ctx().GetLog().Error("CrossRoadMiniGameManager: the level has no banknotes or no finish line");
        _crossRoadLevelData = nullptr;
        return;
    }
    if (_links.Suitcase != nullptr) {
        // The suitcase waits just behind this level's finish line.
        const Engine::Vec3 finish = _crossRoadLevelData->FinishLine->GetTransform().Position();
        // Done after the level is built because the finish line moves with the number of rows:
        // with 4 rows it lies 2.4 from the start, so the suitcase stands at 3.6.
        _links.Suitcase->GetTransform().SetPosition(finish + Engine::Vec3(0.0f, 0.0f, SuitcaseBehindFinish));
    }
    _currentMoney = _crossRoadLevelData->RoadMoneys.front();
    // Remembered before anything moves, since each later banknote begins from this same spot.
    _startPos = _currentMoney->GetTransform().Position();
    _currentMoney->Initialize(this, _startPos, _crossRoadLevelData->FinishLine->GetTransform().Position());
    _otherMoneyPos.clear();
    for (std::size_t i = 1; i < _crossRoadLevelData->RoadMoneys.size(); ++i) {
        // Entry 0 is the place of banknote 1, the first in the waiting line. BringNextMoney uses
        // these places again every time the queue moves up.
        _otherMoneyPos.push_back(_crossRoadLevelData->RoadMoneys[i]->GetTransform().Position());
    }
}

void CrossRoadMiniGameManager::OnJustAfterMiniGameActivated() {
    _crossRoadCamera = _links.MainCamera != nullptr ? _links.MainCamera->Owner().GetComponent<CrossRoadCamera>() : nullptr;
    if (_easyTutorialHandler != nullptr) {
        _easyTutorialHandler->ShowWithCustomCamera(0, _links.MainCamera, TutorialDelay);
    }
    // Comes before the check below, so even a level that could not be built is started before it
    // is finished.
    StartMiniGame();
    if (_crossRoadLevelData == nullptr) {
        // Nothing to play: end the level rather than leave it hanging.
        _gameFinished = true;
        Finish(false);
    }
}

void CrossRoadMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    // The offer's callbacks capture this manager, so a pending one is withdrawn before the game
    // goes away.
    _offer.Cancel();
    StopAllRoutines();
}

void CrossRoadMiniGameManager::JumpCurrentMoney() {
    if (_gameFinished || _currentMoney == nullptr) {
        return;
    }
    if (_easyTutorialHandler != nullptr) {
        // Called on every accepted tap, not just the first.
        _easyTutorialHandler->Finish();
    }
    _currentMoney->Jump(_crossRoadCamera);
}

void CrossRoadMiniGameManager::ChangeToNextMoney() {
    if (_gameFinished || _currentMoney == nullptr) {
        return;
    }
    VibrationManager::Vibrate(HapticTypes::Success, false);
    // The old values are kept because the counters change below: the old count is also the slot to
    // fill, so the first banknote goes to slot 0.
    const int delivered = _moneyCounter;
    const int index = _currentMoneyIndex;
    RoadMoney& money = *_currentMoney;
    ++_currentMoneyIndex;
    Ctx().Trace().Write("CrossRoadDelivered", {{"money", index}, {"delivered", delivered + 1}});
    // True for the third banknote, when two are already in.
    if (delivered >= Needed - 1) {
        _gameFinished = true;
        _moneyCounter = Needed;
        Deliver(money, delivered);
        if (_links.Suitcase != nullptr) {
            _links.Suitcase->PlayCompleteAnim();
            _links.Suitcase->ChangeCollectedText(fmt::format("{}/{}", Needed, Needed));
        }
        // The wait leaves time for the suitcase's 0.8 second closing clip before the result
        // appears.
        Ctx().Tweens().DelayedCall(Owner(), FinishDelay, [this] { Finish(true); });
        return;
    }
    Deliver(money, delivered);
    ++_moneyCounter;
    if (_links.Suitcase != nullptr) {
        _links.Suitcase->ChangeCollectedText(fmt::format("{}/{}", _moneyCounter, Needed));
    }
    // index - delivered is the number lost so far, and 2 is Needed - 1. With 4 banknotes and one
    // lost, 1 + 2 = 3 is below 4 and play goes on; a level of 2 gives 0 + 2 >= 2 and stops after
    // its first delivery.
    if (index - delivered + 2 >= MoneyCount()) {
        // Not enough banknotes left behind this one for three (a level of
        // fewer than three banknotes).
        _gameFinished = true;
        OpenUpRewardedUI();
        return;
    }
    BringNextMoney();
}

void CrossRoadMiniGameManager::Deliver(RoadMoney& money, int slot) {
    if (_links.Suitcase == nullptr) {
        return;
    }
    _links.Suitcase->SetChild(money.Owner(), slot);
    // Follows SetChild, so the banknote already belongs to its slot when it moves to rest.
    money.MoveRestPosition();
}

void CrossRoadMiniGameManager::HitCar(RoadMoney& money) {
    // Drops hits on waiting or delivered banknotes, and a second hit on one already shredded,
    // because by then _currentMoney has moved on.
    if (!IsInPlay(money)) {
        return;
    }
    Managers::SoundManager::Play(Managers::Sounds::Horn);
    VibrationManager::Vibrate(HapticTypes::Warning, false);
    money.PlayDeathAnim(nullptr);
    const int index = _currentMoneyIndex;
    ++_currentMoneyIndex;
    Ctx().Trace().Write("CrossRoadShredded", {{"money", index}, {"delivered", _moneyCounter}});
    // The loss just made is not yet in index - _moneyCounter, so the full Needed is added. With 4
    // banknotes the first loss gives 0 + 3 < 4 and play goes on; the second gives 1 + 3 = 4 and
    // ends it.
    if (index - _moneyCounter + Needed < MoneyCount()) {
        BringNextMoney();
        return;
    }
    // Set now rather than when the popup opens, so taps during the delay do nothing.
    _gameFinished = true;
    _currentMoney = nullptr;
    Ctx().Tweens().DelayedCall(Owner(), OfferDelay, [this] { OpenUpRewardedUI(); });
}

void CrossRoadMiniGameManager::BringNextMoney() {
    if (_crossRoadLevelData == nullptr || _currentMoneyIndex >= MoneyCount()) {
        _currentMoney = nullptr;
        return;
    }
    const auto& moneys = _crossRoadLevelData->RoadMoneys;
    _currentMoney = moneys[static_cast<std::size_t>(_currentMoneyIndex)];
    _currentMoney->Initialize(this, _startPos, _crossRoadLevelData->FinishLine->GetTransform().Position());
    // A little hop onto the start, so the eye follows it there.
    _currentMoney->PlayJumpAnim(nullptr);
    for (std::size_t k = static_cast<std::size_t>(_currentMoneyIndex) + 1; k < moneys.size(); ++k) {
        // Shifts the line up by one place: when banknote 2 comes into play, banknote 3 takes
        // waiting place 0 and banknote 4 place 1.
        const std::size_t n = k - static_cast<std::size_t>(_currentMoneyIndex) - 1;
        if (n < _otherMoneyPos.size()) {
            moneys[k]->Move(_otherMoneyPos[n], QueueMoveTime);
        }
    }
    Ctx().Tweens().DelayedCall(Owner(), CameraResetDelay, [this] {
        if (_crossRoadCamera != nullptr) {
            _crossRoadCamera->ResetPosition();
        }
    });
}

void CrossRoadMiniGameManager::OpenUpRewardedUI() {
    if (_finished) {
        return;
    }
    Ctx().Trace().Write("SecondChanceOffered", {{"kind", std::string("CrossRoad")}});
    // Exactly one path leads to a result from here: a refusal ends the level as lost, while a
    // restart begins it anew.
    _offer.Offer(RewardedPlacement, {.Restart = [this] { RestartMiniGame(); }, .Fail = [this] { Finish(false); }});
}

void CrossRoadMiniGameManager::Finish(bool success) {
    if (_finished) {
        return;
    }
    // Set before the call, so a call back into Finish from inside it returns at once.
    _finished = true;
    FinishMiniGame(success);
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
