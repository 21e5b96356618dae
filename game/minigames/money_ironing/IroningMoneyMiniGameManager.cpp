/*
 * Runs one level of the ironing game as a chain of events. Activation deals the level's notes and
 * subscribes to the deck, the iron and the notes; the deck's entrance event then sends the first
 * note to the board, and every note dropped on the pile scores and calls up the next. The count of
 * notes left is the shared state: it picks the active note and, at zero, ends the level. The
 * static getters read the current instance, so the iron and the notes need no link to the manager.
 */
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/CoroutineManager.h"
#include "game/minigames/money_ironing/IronBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"

#include <algorithm>

namespace IroningMoneyMiniGame {

// The header repeats the iron's threshold as a plain number; if one of the two is changed alone,
// the build stops here.
static_assert(IroningMoneyMiniGameManager::DefaultFullPaintTexels ==
              GameMechBehaviours::GameItems::IronBehaviour::FULL_PAINT_TRESHOLD);

using GameMechBehaviours::GameItems::IronBehaviour;
using Haptics::HapticTypes;
using Managers::VibrationManager;

IroningMoneyMiniGameManager::~IroningMoneyMiniGameManager() {
    // Another manager may have taken over the static pointer by now, so it is cleared only while
    // it still points here.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void IroningMoneyMiniGameManager::Awake() { _instance = this; }

void IroningMoneyMiniGameManager::SetLinks(Links links) {
    _tutorialHandler = links.TutorialHandler;
    _moneyIroningCamera = links.MoneyIroningCamera;
    _moneyBehaviours = std::move(links.MoneyBehaviours);
    _moneyEnteranceAnimEventTriggerDetector = links.MoneyEnteranceAnimEventTriggerDetector;
    _ironingMoneyLevelsList = std::move(links.IroningMoneyLevelsList);
    scoreAmount = links.ScoreAmount;
    _stackContainerAnimator = links.StackContainerAnimator;
    _moneyIroningPoint = links.MoneyIroningPoint;
    _moneyStackBehaviour = links.MoneyStackBehaviour;
}

Engine::Camera* IroningMoneyMiniGameManager::Camera() {
    return _instance != nullptr ? _instance->_moneyIroningCamera : nullptr;
}
Engine::GameObject* IroningMoneyMiniGameManager::MoneyIroningPoint() {
    return _instance != nullptr ? _instance->_moneyIroningPoint : nullptr;
}
IroningMoneyStackBehaviour* IroningMoneyMiniGameManager::MoneyStack() {
    return _instance != nullptr ? _instance->_moneyStackBehaviour : nullptr;
}
bool IroningMoneyMiniGameManager::FullyIroned() { return _instance != nullptr && _instance->_fullyIroned; }

// Without an instance the default threshold is returned, where the pointer getters return nullptr.
int IroningMoneyMiniGameManager::FullPaintTexels() {
    return _instance != nullptr ? _instance->_fullPaintTexels : DefaultFullPaintTexels;
}

Engine::PaintableSurface* IroningMoneyMiniGameManager::ActiveSurface() {
    IroningMoneyBehaviour* money = _instance != nullptr ? _instance->ActiveMoney() : nullptr;
    return money != nullptr ? money->Paintable() : nullptr;
}

// Notes are used from the highest dealt index down: with 3 left the active one is index 2, with 1
// left index 0. The check on the count keeps the index from going below zero.
IroningMoneyMiniGameManager::IroningMoneyBehaviour* IroningMoneyMiniGameManager::ActiveMoney() const {
    if (_levelOver || _currentSessionLeftMoney <= 0) {
        return nullptr;
    }
    return _moneyBehaviours[static_cast<std::size_t>(_currentSessionLeftMoney - 1)];
}

void IroningMoneyMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _instance = this;
    InitializeMiniGame(minigameLevelIndex);
    StartMiniGame();
}

void IroningMoneyMiniGameManager::OnJustAfterMiniGameActivated() {
    // A level that could not be set up is ended here rather than during initialization, because
    // StartMiniGame() still runs in between.
    if (_finishOnActivation) {
        _finishOnActivation = false;
        ScheduleFinish();
    }
}

// MoneyMovedToStack and the iron's events are static, so a manager left subscribed would go on
// reacting after its game is closed.
void IroningMoneyMiniGameManager::OnJustBeforeMiniGameDeActivated() { _subscriptions.clear(); }

void IroningMoneyMiniGameManager::ScheduleFinish() {
    StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(
        FinishDelay, [this] { FinishMiniGame(true); }));
}

void IroningMoneyMiniGameManager::InitializeMiniGame(int levelIndex) {
    // The old subscriptions go first, or a replayed level would handle each event twice and count
    // every note double.
    _subscriptions.clear();
    _levelOver = false;
    _finishOnActivation = false;
    if (_ironingMoneyLevelsList.empty() || _moneyIroningPoint == nullptr || _moneyStackBehaviour == nullptr) {
        Ctx().GetLog().Error("IroningMoneyMiniGameManager.InitializeMiniGame() --> no level data, board or pile!");
        _levelOver = true;
        _finishOnActivation = true;
        return;
    }
    const int count = static_cast<int>(_ironingMoneyLevelsList.size());
    // Wraps in both directions: with 4 levels, index 5 gives 1, and index -1 gives -1 + 4 = 3. The
    // second remainder brings non-negative indices back into range.
    _currentLevel = ((levelIndex % count) + count) % count;
    const IroningMoneyLevel& level = _ironingMoneyLevelsList[static_cast<std::size_t>(_currentLevel)];
    isTutorialFinihed = false;
    _fullPaintTexels = level.fullPaintTexels;

    _subscriptions.push_back(IroningMoneyBehaviour::MoneyMovedToStack.Subscribe([this] { OnMoneyMovedToStack(); }));
    if (_moneyEnteranceAnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_moneyEnteranceAnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnAnimEvent(key); }));
    }
    _subscriptions.push_back(IronBehaviour::MoneyFullyIroned.Subscribe([this](bool value) { OnMoneyFullyIroned(value); }));
    _subscriptions.push_back(IronBehaviour::ironDragged.Subscribe([this] {
        // Only the first drag of a level closes the tutorial; later ones find the flag set.
        if (!isTutorialFinihed) {
            isTutorialFinihed = true;
            if (_tutorialHandler != nullptr) {
                _tutorialHandler->Finish();
            }
        }
    }));

    _fullyIroned = false;
    int moneySize = level.moneySize;
    if (moneySize > static_cast<int>(_moneyBehaviours.size())) {
        // Notes that were never dealt could never be placed.
        Ctx().GetLog().Warning("IroningMoneyMiniGameManager.InitializeMiniGame() --> moneySize exceeds the notes!");
        moneySize = static_cast<int>(_moneyBehaviours.size());
    }
    // A negative size counts as an empty level: nothing is dealt, and the entrance event leads
    // straight to the finish.
    _currentLevelMoneyCount = _currentSessionLeftMoney = std::max(moneySize, 0);
    // All notes are switched off first, so those beyond this level's count don't stay visible from
    // a longer level.
    for (IroningMoneyBehaviour* money : _moneyBehaviours) {
        money->Owner().SetActive(false);
    }
    for (int i = 0; i < moneySize; ++i) {
        _moneyBehaviours[static_cast<std::size_t>(i)]->Initialize();
    }
    if (_tutorialHandler != nullptr) {
        _tutorialHandler->ShowTutorial(0, TutorialDelay);
    }
}

void IroningMoneyMiniGameManager::OnAnimEvent(const std::string& key) {
    if (key == "MoneyEntranceCompleted") {
        ActivateNextMoney();
    }
}

void IroningMoneyMiniGameManager::ActivateNextMoney() {
    // Once the level is over, a repeated entrance event must not schedule a second finish.
    if (_levelOver) {
        return;
    }
    if (_currentSessionLeftMoney > 0) {
        ActiveMoney()->MoveMoneyToMidPoint();
        return;
    }
    _levelOver = true;
    if (_stackContainerAnimator != nullptr) {
        _stackContainerAnimator->SetTrigger("LevelCompleted");
    }
    ScheduleFinish();
}

void IroningMoneyMiniGameManager::OnMoneyFullyIroned(bool value) {
    IroningMoneyBehaviour* money = ActiveMoney();
    if (money == nullptr || !money->IsControlEnabled() || money->IsFlying()) {
        // Only a note lying on the board can be ironed flat.
        return;
    }
    // The flag and the two looks change together, and a false value turns the note back to
    // crumpled, so the score agrees with what the player sees.
    _fullyIroned = value;
    if (money->wrinkledMoney != nullptr) {
        money->wrinkledMoney->SetActive(!value);
    }
    if (money->flatMoney != nullptr) {
        money->flatMoney->SetActive(value);
    }
}

void IroningMoneyMiniGameManager::OnMoneyMovedToStack() {
    if (_levelOver || _currentSessionLeftMoney <= 0) {
        Ctx().GetLog().Warning("IroningMoneyMiniGameManager.OnMoneyMovedToStack() --> no note left to place!");
        return;
    }
    // Kept in a local because the shared flag is reset before the score is given.
    const bool flat = _fullyIroned;
    VibrationManager::Vibrate(flat ? HapticTypes::Success : HapticTypes::Warning, false);
    // Must come before ActivateNextMoney(), which finds the next note through this count;
    // otherwise the note just placed would be sent to the board again.
    --_currentSessionLeftMoney;
    // Judged now, so the next note starts crumpled whatever happens below.
    _fullyIroned = false;
    ActivateNextMoney();
    // With scoreAmount 10, a flat note gives 10 and a crumpled one takes 10 away.
    GainScore(flat ? scoreAmount : -scoreAmount);
}

} // namespace IroningMoneyMiniGame
