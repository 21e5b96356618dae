/*
 * Builds the chosen maze, shows the hand hints and passes score and victory on to the mini-game.
 * Init has to come before Start for the hints to appear, because Start begins the loop only if a
 * level exists. RepeatHint then shows the click and, through a delayed call, the drag. A press and
 * a win both go through OnPress, which ends the loop and closes whatever hint is showing or
 * pending.
 */
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

#include "engine/app/Context.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/FinishTrigger.h"
#include "game/minigames/wobble_money/InputContainer.h"
#include "game/minigames/wobble_money/LeanChaseRigidbody.h"
#include "game/minigames/wobble_money/MoneyTrigger.h"
#include "game/minigames/wobble_money/WobbleMoneyLevel.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigame.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

using Managers::TutorialManager;

WobbleMoneyMinigameController::~WobbleMoneyMinigameController() {
    // Another controller may have replaced this one in Awake, so only the current holder clears
    // the pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void WobbleMoneyMinigameController::Awake() { _instance = this; }

void WobbleMoneyMinigameController::Start() {
    if (_links.inputContainer != nullptr) {
        _pressSubscription = _links.inputContainer->PointerDown.Subscribe([this] { OnPress(); });
    }
    if (_currentLevel != nullptr) {
        _hintRepeating = true;
        _hintRoutine = StartRoutine(RepeatHint());
    }
}

void WobbleMoneyMinigameController::Init(int levelIndex) {
    if (_links.levels.empty()) {
        Ctx().GetLog().Error("WobbleMoneyMinigameController: no levels to play");
        return;
    }
    // The level table counts past the authored mazes: the list repeats.
    _currentLevelIndex = WobbleMoneyLevels::WrapIndex(levelIndex, static_cast<int>(_links.levels.size()));
    _currentLevelObject = &GetScene().Instantiate(_links.levels[static_cast<std::size_t>(_currentLevelIndex)], &Owner());
    // May be null when the template's root has no WobbleMoneyLevel, hence the checks before each
    // use.
    _currentLevel = _currentLevelObject->GetComponent<WobbleMoneyLevel>();
    // The triggers come into being with the maze, so they can be given this controller only after
    // Instantiate.
    for (MoneyTrigger* money : _currentLevelObject->GetComponentsInChildren<MoneyTrigger>(true)) {
        money->SetController(this);
    }
    for (FinishTrigger* finish : _currentLevelObject->GetComponentsInChildren<FinishTrigger>(true)) {
        finish->SetController(this);
    }
    if (_links.easyTutorialHandler != nullptr && _currentLevel != nullptr && _currentLevel->Character != nullptr) {
        Engine::GameObject* character = &_currentLevel->Character->Owner();
        // Without a first goal the drag starts and ends on the character.
        Engine::GameObject* goal = _currentLevel->FirstGoal != nullptr ? _currentLevel->FirstGoal : character;
        // The order matters: ShowTutorial plays phase 0, the click, and TutorialDelayed plays
        // phase 1, the drag.
        _links.easyTutorialHandler->SetTutorialPhases({
            {.RenderingCamera = _links.minigameCamera,
             .HandActionType = TutorialManager::HandActionType::Click,
             .FromObject = character,
             .ToObject = character,
             .LoopType = TutorialManager::LoopType::Normal,
             .Time = 0.6f},
            {.RenderingCamera = _links.minigameCamera,
             .HandActionType = TutorialManager::HandActionType::Drag,
             .FromObject = character,
             .ToObject = goal,
             .LoopType = TutorialManager::LoopType::Normal,
             .Time = 1.0f},
        });
    }
}

// The click shows after 0.1 s and again every 3 s. Each round changes to the drag after 1.2 s,
// which leaves it about 1.8 s. The loop has no end of its own; OnPress stops it through
// _hintRoutine.
Engine::Routine WobbleMoneyMinigameController::RepeatHint() {
    co_await Engine::Wait::Seconds{FirstHintDelay};
    while (true) {
        ShowTutorial();
        co_await Engine::Wait::Seconds{HintRepeat};
    }
}

void WobbleMoneyMinigameController::ShowTutorial() {
    if (_links.easyTutorialHandler == nullptr) {
        return;
    }
    _links.easyTutorialHandler->ShowTutorial(0, 0.0f);
    // Drops a drag still pending from an earlier call, so that two calls close together don't both
    // switch to phase 1.
    Ctx().Tweens().Cancel(_dragHint.Id());
    _dragHint = Ctx().Tweens().DelayedCall(Owner(), DragHintDelay, [this] { TutorialDelayed(); });
}

void WobbleMoneyMinigameController::TutorialDelayed() {
    if (_links.easyTutorialHandler == nullptr) {
        return;
    }
    _links.easyTutorialHandler->Finish();
    _links.easyTutorialHandler->ShowTutorial(1, 0.0f);
}

void WobbleMoneyMinigameController::CloseTutorial() {
    // Without this the hand could return after being closed: a press at 1.0 s would still be
    // followed by the drag due at 1.3 s.
    Ctx().Tweens().Cancel(_dragHint.Id());
    if (_links.easyTutorialHandler != nullptr) {
        _links.easyTutorialHandler->Finish();
    }
}

void WobbleMoneyMinigameController::OnPress() {
    // The flag lets the routine be stopped once; later presses only close the tutorial.
    if (_hintRepeating) {
        StopRoutine(_hintRoutine);
        _hintRepeating = false;
    }
    CloseTutorial();
}

void WobbleMoneyMinigameController::GetScore() {
    if (_links.minigame != nullptr) {
        _links.minigame->GainScore(MoneyScore);
    }
}

void WobbleMoneyMinigameController::WinGame() {
    // The character may step out and back in while the level closes.
    if (_won) {
        return;
    }
    // Set before the steps below, so a further call during them returns at once.
    _won = true;
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    // Takes the same path as a press, so the hints also end when the level is won without one.
    OnPress();
    // The character, its chase and its body may each be missing; the win is still reported below.
    if (_currentLevel != nullptr && _currentLevel->Character != nullptr) {
        if (auto* chase = _currentLevel->Character->GetComponent<LeanChaseRigidbody>()) {
            chase->SetEnabled(false);
        }
        if (Engine::Rigidbody* body = _currentLevel->Character->Body()) {
            body->SetVelocity(Engine::Vec3(0.0f));
        }
    }
    if (_links.minigame != nullptr) {
        _links.minigame->FinishMiniGame(true);
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
