/*
 * Runs one round from start to result. Init puts a copy of one level template under this object
 * and starts a routine that plays the shuffle and then the tutorial hand. A press comes in through
 * Pick, which scores it and, after a delay, leads to Win or to the second-try offer; RetryLoad
 * opens the next pick. The isObjectsInteractable flag ties these steps together: Pick and
 * StartTutorial do nothing while it is false.
 */
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_cup/Level.h"
#include "game/minigames/money_cup/MoneyCupLevels.h"
#include "game/minigames/money_cup/MoneyCupMiniGame.h"
#include "game/minigames/money_cup/Suitcase.h"
#include "game/minigames/framework/LevelFile.h"

namespace GameMechBehaviours::MiniGames::MoneyCup {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// Clears the shared pointer only if it still names this object, so destroying an old controller
// doesn't wipe out a newer one that has registered since.
MoneyCupMiniGameController::~MoneyCupMiniGameController() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MoneyCupMiniGameController::Awake() { _instance = this; }

bool MoneyCupMiniGameController::Init(int levelIndex) {
    _instance = this;
    isObjectsInteractable = false;
    if (_links.levels.empty()) {
        Ctx().GetLog().Error("MoneyCupMiniGameController: no level templates");
        return false;
    }
    // The empty check above has to come first: the result indexes the level list directly, so
    // there must be at least one entry.
    _playedLevel = Utilities::LevelFile::WrapIndex(levelIndex, static_cast<int>(_links.levels.size()));
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    _currentLevel = &scene.Instantiate(_links.levels[static_cast<std::size_t>(_playedLevel)], &Owner());
    scene.EndBuild();
    currentLevelBeheviour = _currentLevel->GetComponent<Level>();
    // Leaving before StartRoutine matters, since InitRoutine uses the level without a null check.
    if (currentLevelBeheviour == nullptr) {
        Ctx().GetLog().Error("MoneyCupMiniGameController: the level template has no Level");
        return false;
    }
    StartRoutine(InitRoutine());
    return true;
}

// The shuffle starts 1 s after Init and the hand is due 8.5 s later, at 9.5 s. If the player has
// already picked by then, the flag is false again and no hand appears.
Engine::Routine MoneyCupMiniGameController::InitRoutine() {
    co_await Engine::Wait::Seconds{ShuffleDelay};
    currentLevelBeheviour->StartAnimation();
    co_await Engine::Wait::Seconds{TutorialDelay};
    StartTutorial();
}

void MoneyCupMiniGameController::GetScore(int score) {
    if (_links.miniGame != nullptr) {
        _links.miniGame->GainScore(score);
    }
}

void MoneyCupMiniGameController::Win() {
    if (_links.miniGame != nullptr) {
        _links.miniGame->Finish(true);
    }
}

void MoneyCupMiniGameController::SecondChange() {
    FinishTutorial();
    if (_links.miniGame != nullptr) {
        _links.miniGame->OfferSecondTry();
    }
}

void MoneyCupMiniGameController::RetryLoad() {
    if (currentLevelBeheviour != nullptr) {
        currentLevelBeheviour->SetSuitcaseShaking();
    }
    // Must be set before StartTutorial, which returns at once while picking is closed.
    isObjectsInteractable = true;
    StartTutorial();
}

void MoneyCupMiniGameController::StartTutorial() {
    Tutorial::EasyTutorialHandler* tutorial = _links.easyTutorialHandler;
    if (!isObjectsInteractable || tutorial == nullptr || tutorial->TutorialPhases().empty()) {
        return;
    }
    // The hand taps the suitcase with the money where the shuffle has left
    // it, not where it stood before.
    Engine::GameObject* suitcase = currentLevelBeheviour != nullptr ? currentLevelBeheviour->trueSuitcaseTransform : nullptr;
    if (suitcase != nullptr) {
        if (_links.tutorialToTransform != nullptr) {
            _links.tutorialToTransform->GetTransform().SetPosition(suitcase->GetTransform().Position());
        }
        tutorial->TutorialPhases().front().FromObject = suitcase;
    }
    tutorial->ShowTutorial(0, 0.0f);
}

void MoneyCupMiniGameController::FinishTutorial() {
    if (_links.easyTutorialHandler != nullptr) {
        _links.easyTutorialHandler->Finish();
    }
}

void MoneyCupMiniGameController::Pick(Suitcase& suitcase) {
    if (!isObjectsInteractable) {
        return;
    }
    // Closed before anything else, so further presses during the 2 s result delay can't score or
    // start a second AfterPick.
    isObjectsInteractable = false;
    FinishTutorial();
    const bool right = suitcase.isSuccess;
    Ctx().Trace().Write("MoneyCupPicked", {{"right", right}});
    VibrationManager::Vibrate(right ? HapticTypes::Success : HapticTypes::Failure, false);
    // Scores add up over tries: a wrong pick followed by a right one gives -50 + 100 = 50.
    GetScore(right ? RightScore : WrongScore);
    suitcase.SetAnimPicked();
    StartRoutine(AfterPick(right));
}

Engine::Routine MoneyCupMiniGameController::AfterPick(bool right) {
    co_await Engine::Wait::Seconds{ResultDelay};
    if (right) {
        Win();
    } else {
        SecondChange();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
