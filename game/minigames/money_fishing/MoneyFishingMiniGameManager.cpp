/*
 * Runs one round of the fishing game, from choosing the level to declaring the win. Before
 * activation it takes the instance slot, subscribes to drops and starts one level; after
 * activation it readies the rod, schedules the tutorial hand and starts the game. Each reported
 * drop then goes through GetScore, which counts the notes down and, at zero, celebrates and
 * finishes after a delay. The first drag of the rod ends the tutorial.
 */
#include "game/minigames/money_fishing/MoneyFishingMiniGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_fishing/MoneyFishCollectorInteractionController.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingLevelBehaviour.h"
#include "game/minigames/money_fishing/StickController.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::MoneyFishing {

void MoneyFishingMiniGameManager::Awake() { _instance = this; }

void MoneyFishingMiniGameManager::OnDestroy() {
    _subscriptions.clear();
    // Another manager may have taken the slot since; clearing it regardless would leave Instance()
    // null while that one runs.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MoneyFishingMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Created inactive, so Awake has not run yet.
    _instance = this;
    _tutorialShowing = false;
    InitializeMiniGame(minigameLevelIndex);
}

void MoneyFishingMiniGameManager::OnJustAfterMiniGameActivated() {
    if (_links.Stick != nullptr) {
        _links.Stick->Initialize();
    }
    StartRoutine(StartTutorialLater());
    StartMiniGame();
}

void MoneyFishingMiniGameManager::OnJustBeforeMiniGameDeActivated() { _subscriptions.clear(); }

void MoneyFishingMiniGameManager::InitializeMiniGame(int levelIndex) {
    // Cleared first, because a second drop subscription would count each banknote twice and end
    // the level early.
    _subscriptions.clear();
    _subscriptions.push_back(MoneyFishCollectorInteractionController::FishDropped.Subscribe([this](int score) { GetScore(score); }));
    InitializeLevel(levelIndex);
}

void MoneyFishingMiniGameManager::InitializeLevel(int levelIndex) {
    if (_links.LevelsList.empty()) {
        Ctx().GetLog().Error("Money fishing: no levels");
        return;
    }
    const int last = static_cast<int>(_links.LevelsList.size()) - 1;
    // With three levels, index 5 plays the last one (2) and index -1 the first (0).
    const int index = std::clamp(levelIndex, 0, last);
    for (int i = 0; i <= last; ++i) {
        _links.LevelsList[static_cast<std::size_t>(i)]->Owner().SetActive(false);
    }
    _currentLevel = _links.LevelsList[static_cast<std::size_t>(index)];
    // StartLevel has to come before the count is read: it corrects totalFishCount and copies it
    // into levelData.
    _currentLevel->StartLevel();
    _currentLevelMoneyCount = _currentLevel->levelData.totalFishCount;
    _currentLevelMoneyRemained = _currentLevelMoneyCount;
    _finishing = false;
    _subscriptions.push_back(StickController::ObjectDragged.Subscribe([this] { FinishTutorial(); }));
}

// The hand drags the rod over the level's first banknote, where it is then.
Engine::Routine MoneyFishingMiniGameManager::StartTutorialLater() {
    co_await Engine::Wait::Seconds{TutorialDelay};
    GameMechBehaviours::Tutorial::EasyTutorialHandler* hand = _links.TutorialHandler;
    // A player who drags within the delay has already ended the tutorial, so the hand stays away.
    // Nothing sets _isTutorialEnded back, so later rounds of this manager show no hand either.
    if (_isTutorialEnded || hand == nullptr || hand->TutorialPhases().empty() || _currentLevel == nullptr ||
        _currentLevel->Decks().empty()) {
        co_return;
    }
    hand->TutorialPhases().front().ToObject = &_currentLevel->Decks().front()->Owner();
    _tutorialShowing = true;
    hand->ShowTutorial(0, 0.0f);
}

void MoneyFishingMiniGameManager::FinishTutorial() {
    _tutorialShowing = false;
    _isTutorialEnded = true;
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->Finish();
    }
}

void MoneyFishingMiniGameManager::GetScore(int score) {
    if (_finishing) {
        return;
    }
    // Each call takes one note off, whatever its score; the sign of the score only picks the
    // vibration.
    --_currentLevelMoneyRemained;
    GainScore(score);
    Managers::VibrationManager::Vibrate(score > 0 ? Haptics::HapticTypes::Success : Haptics::HapticTypes::Warning, false);
    if (_currentLevelMoneyRemained > 0) {
        return;
    }
    // Set before the event is raised, so a drop reported from here on cannot score or finish the
    // level a second time.
    _finishing = true;
    LevelCompleted.Raise();
    for (Engine::Animator* animator : {_links.PinkSuitCaseLevelCompletedAnimator, _links.GreenSuitCaseLevelCompletedAnimator}) {
        if (animator != nullptr) {
            animator->SetTrigger("LevelCompleted");
        }
    }
    StartRoutine(FinishLater());
}

Engine::Routine MoneyFishingMiniGameManager::FinishLater() {
    co_await Engine::Wait::Seconds{FinishDelay};
    FinishMiniGame(true);
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
