/*
 * Runs one round of note sorting. Activation sets up the piles and deals the deck, the entrance
 * animation's event enables the first note, and each placement a note reports is scored and
 * enables the next, until an empty deck schedules the finish. The count of notes left doubles as
 * an index: the current note sits at count minus one, so the deck is played from back to front.
 * Event subscriptions tie the notes to this class and last from one setup until deactivation or
 * the next setup.
 */
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/CoroutineManager.h"
#include "game/minigames/framework/Extensions.h"
#include "game/minigames/money_sorting/SortableMoneyBehaviour.h"
#include "game/minigames/money_sorting/SortingAreasBehaviour.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"

#include <algorithm>

namespace SortingMoneyMiniGame {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// Clears the shared pointer only while it still names this object, so destroying an older manager
// does not drop a newer one that took over in Awake.
MoneySortMiniGameManager::~MoneySortMiniGameManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MoneySortMiniGameManager::Awake() { _instance = this; }

void MoneySortMiniGameManager::SetLinks(Links links) {
    _tutorialHandler = links.TutorialHandler;
    _moneyBehaviours = std::move(links.MoneyBehaviours);
    _moneyEnteranceAnimEventTriggerDetector = links.MoneyEnteranceAnimEventTriggerDetector;
    _moneySortCamera = links.MoneySortCamera;
    _leftStack = links.LeftStack;
    _midStack = links.MidStack;
    _rightStack = links.RightStack;
    _stackContainerAnimator = links.StackContainerAnimator;
    _sortingMoneyLevelsList = std::move(links.SortingMoneyLevelsList);
    scoreAmount = links.ScoreAmount;
}

Engine::Camera* MoneySortMiniGameManager::Camera() { return _instance != nullptr ? _instance->_moneySortCamera : nullptr; }

// Also null while an instance exists but its area is not linked, so a live instance does not spare
// callers the check.
SortingMoneyStackBehaviour* MoneySortMiniGameManager::LeftStack() {
    return _instance != nullptr && _instance->_leftStack != nullptr ? _instance->_leftStack->Stack() : nullptr;
}
SortingMoneyStackBehaviour* MoneySortMiniGameManager::MidStack() {
    return _instance != nullptr && _instance->_midStack != nullptr ? _instance->_midStack->Stack() : nullptr;
}
SortingMoneyStackBehaviour* MoneySortMiniGameManager::RightStack() {
    return _instance != nullptr && _instance->_rightStack != nullptr ? _instance->_rightStack->Stack() : nullptr;
}

// The old tutorial must end before the setup, because InitializeMiniGame may show a new hand that
// a later Finish would cancel.
void MoneySortMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    if (_tutorialHandler != nullptr) {
        _tutorialHandler->Finish();
    }
    InitializeMiniGame(minigameLevelIndex);
    StartMiniGame();
}

// Completes a setup that found nothing to play. The flag is reset first, so one failed setup
// schedules one finish.
void MoneySortMiniGameManager::OnJustAfterMiniGameActivated() {
    if (_finishOnActivation) {
        _finishOnActivation = false;
        ScheduleFinish();
    }
}

// Both the emptied deck and the failed setup end here, and both report success after FinishDelay.
void MoneySortMiniGameManager::ScheduleFinish() {
    StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(
        FinishDelay, [this] { FinishMiniGame(true); }));
}

void MoneySortMiniGameManager::OnJustBeforeMiniGameDeActivated() { _subscriptions.clear(); }

void MoneySortMiniGameManager::InitializeMiniGame(int levelIndex) {
    // Without this, a second setup would add its handlers to the old ones and each placement would
    // be counted twice.
    _subscriptions.clear();
    _levelOver = false;
    _finishOnActivation = false;
    _firstInputTaken = false;
    if (_sortingMoneyLevelsList.empty() || _leftStack == nullptr || _midStack == nullptr || _rightStack == nullptr) {
        // Nothing to play: end at once rather than leave the player stuck.
        Ctx().GetLog().Error("MoneySortMiniGameManager.InitializeMiniGame() --> no level data or piles!");
        // The object is not active yet; the finish is scheduled once it is.
        _levelOver = true;
        _finishOnActivation = true;
        return;
    }
    // An index past the end replays the last level: with 5 levels, 7 becomes 4, and a negative
    // index becomes 0. The empty list was turned away above, so the upper bound is at least 0.
    _currentLevel = std::clamp(levelIndex, 0, static_cast<int>(_sortingMoneyLevelsList.size()) - 1);
    const SortingMoneyLevel& level = _sortingMoneyLevelsList[static_cast<std::size_t>(_currentLevel)];

    _leftStack->SetStackObject(level.firstPrice);
    _midStack->SetStackObject(level.secondPrice);
    _rightStack->SetStackObject(level.thirdPrice);

    // A deck larger than the note objects would wait for notes that were
    // never dealt; only dealt notes count.
    int moneySize = level.moneySize;
    if (moneySize > static_cast<int>(_moneyBehaviours.size())) {
        Ctx().GetLog().Warning("MoneySortMiniGameManager.InitializeMiniGame() --> moneySize exceeds the notes!");
        moneySize = static_cast<int>(_moneyBehaviours.size());
    }
    // A negative size becomes 0, and the entrance event then leads straight to the finish. With 12
    // note objects, a size of 20 has already been cut to 12.
    _currentLevelMoneyCount = _currentSessionLeftMoney = std::max(moneySize, 0);

    if (_moneyEnteranceAnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_moneyEnteranceAnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnAnimEvent(key); }));
    }
    _subscriptions.push_back(SortableMoneyBehaviour::MoneyMovedToCorrectStack.Subscribe([this] { OnMoneyPlaced(true); }));
    _subscriptions.push_back(SortableMoneyBehaviour::MoneyMovedToWrongStack.Subscribe([this] { OnMoneyPlaced(false); }));
    _subscriptions.push_back(
        SortableMoneyBehaviour::MoneyRaisedAStack.Subscribe([this](StackLocation location) { RaiseStack(location); }));
    _subscriptions.push_back(SortableMoneyBehaviour::FirstInput.Subscribe([this] { OnFirstInput(); }));

    // Resets every note, not just those about to be dealt, so notes beyond moneySize keep no price
    // from a longer earlier round.
    for (SortableMoneyBehaviour* money : _moneyBehaviours) {
        money->SetData(std::nullopt);
    }
    // Prices are drawn from the three piles' own values, so each dealt note has a pile that
    // matches it.
    std::vector<PriceTypes> prices{level.firstPrice, level.secondPrice, level.thirdPrice};
    for (int i = 0; i < moneySize; ++i) {
        const PriceTypes price = Utilities::Extensions::PickRandom(prices, false, Ctx().GetRandom(), Ctx().GetLog());
        _moneyBehaviours[static_cast<std::size_t>(i)]->SetData(price);
    }
    // Comes after the dealing because it reads the top note's price and the piles' values.
    ShowTutorialHand();
}

void MoneySortMiniGameManager::ShowTutorialHand() {
    if (_tutorialHandler == nullptr || _currentSessionLeftMoney <= 0 || _tutorialHandler->TutorialPhases().empty()) {
        return;
    }
    // The top note of the deck, dragged onto the pile of its own value.
    SortableMoneyBehaviour* top = _moneyBehaviours[static_cast<std::size_t>(_currentSessionLeftMoney - 1)];
    auto& phase = _tutorialHandler->TutorialPhases().front();
    phase.FromObject = &top->Owner();
    phase.ToObject = nullptr;
    for (SortingAreasBehaviour* area : {_leftStack, _midStack, _rightStack}) {
        if (area->Stack() != nullptr && area->Stack()->AreaType() == top->PriceType()) {
            phase.ToObject = &area->Stack()->Owner();
            break;
        }
    }
    // Falls back to the middle area when no pile matches, so the phase has a target before it is
    // shown.
    if (phase.ToObject == nullptr) {
        phase.ToObject = &_midStack->Owner();
    }
    _tutorialHandler->ShowTutorial(0, TutorialDelay);
}

void MoneySortMiniGameManager::OnAnimEvent(const std::string& key) {
    if (key == "MoneyEntranceCompleted") {
        ActivateNextMoney();
    }
}

// With 5 notes left this looks at index 4. The result is null while that note is disabled or
// flying, so a caller can poll it to learn when the next move is possible.
SortableMoneyBehaviour* MoneySortMiniGameManager::ActiveMoney() const {
    if (_levelOver || _currentSessionLeftMoney <= 0) {
        return nullptr;
    }
    SortableMoneyBehaviour* money = _moneyBehaviours[static_cast<std::size_t>(_currentSessionLeftMoney - 1)];
    return money->Enabled() && !money->IsFlying() ? money : nullptr;
}

// Called for the first note by the entrance event and for later ones by OnMoneyPlaced, after the
// count has dropped. At zero it sets _levelOver before anything else, so a repeated call cannot
// schedule a second finish.
void MoneySortMiniGameManager::ActivateNextMoney() {
    if (_levelOver) {
        return;
    }
    if (_currentSessionLeftMoney > 0) {
        _moneyBehaviours[static_cast<std::size_t>(_currentSessionLeftMoney - 1)]->SetEnabled(true);
        return;
    }
    _levelOver = true;
    LandAll();
    if (_stackContainerAnimator != nullptr) {
        _stackContainerAnimator->SetTrigger("LevelCompleted");
    }
    ScheduleFinish();
}

// A report with no note left is logged and dropped, which keeps the count from going below zero.
// With 2 notes left, a placement lowers the count to 1 and enables index 0; the next lowers it to
// 0 and ends the level.
void MoneySortMiniGameManager::OnMoneyPlaced(bool isCorrect) {
    if (_levelOver || _currentSessionLeftMoney <= 0) {
        Ctx().GetLog().Warning("MoneySortMiniGameManager.OnMoneyPlaced() --> no note left to place!");
        return;
    }
    LandAll();
    VibrationManager::Vibrate(isCorrect ? HapticTypes::Success : HapticTypes::Warning, false);
    --_currentSessionLeftMoney;
    ActivateNextMoney();
    // For the last note this runs after the finish has been scheduled; FinishDelay leaves room for
    // the score to be counted first.
    GainScore(isCorrect ? scoreAmount : -scoreAmount);
}

// Only the first input of a round ends the tutorial; the flag is cleared again in
// InitializeMiniGame.
void MoneySortMiniGameManager::OnFirstInput() {
    if (_firstInputTaken) {
        return;
    }
    _firstInputTaken = true;
    if (_tutorialHandler != nullptr) {
        _tutorialHandler->Finish();
    }
}

// Needs all three areas. A failed setup sets _levelOver and subscribes to nothing, so the
// placement path does not get here without them, and RaiseStack checks for itself.
void MoneySortMiniGameManager::LandAll() {
    _leftStack->LandStack();
    _midStack->LandStack();
    _rightStack->LandStack();
}

// Every case sets all three piles, so at most one stays raised however the drag jumps between
// them.
void MoneySortMiniGameManager::RaiseStack(StackLocation location) {
    if (_leftStack == nullptr || _midStack == nullptr || _rightStack == nullptr) {
        return;
    }
    switch (location) {
    case StackLocation::Default:
        LandAll();
        break;
    case StackLocation::Left:
        _leftStack->RaiseStack();
        _midStack->LandStack();
        _rightStack->LandStack();
        break;
    case StackLocation::Mid:
        _leftStack->LandStack();
        _midStack->RaiseStack();
        _rightStack->LandStack();
        break;
    case StackLocation::Right:
        _leftStack->LandStack();
        _midStack->LandStack();
        _rightStack->RaiseStack();
        break;
    }
}

} // namespace SortingMoneyMiniGame
