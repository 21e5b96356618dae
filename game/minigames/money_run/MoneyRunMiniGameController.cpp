/*
 * Carries one level from its building to a single reported result. Init picks and builds the
 * level, links the runner and the drag input, and starts a routine that waits for the first drag
 * before PlayerRun. From there Win leads to Finish(true) after a short pause, while SecondChange
 * leads either back to PlayerRun through the retry routine or to Finish(false). The flags _won and
 * _finished are shared by these paths: they keep a late callback or a resumed routine from
 * restarting or ending the level twice.
 */
#include "game/minigames/money_run/MoneyRunMiniGameController.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_run/InputArea.h"
#include "game/minigames/money_run/MoneyRunMiniGame.h"
#include "game/minigames/money_run/PlayerCharacter.h"
#include "game/minigames/framework/LevelFile.h"

namespace GameMechBehaviours::MiniGames::MoneyRun {

void MoneyRunMiniGameController::Awake() { _instance = this; }

void MoneyRunMiniGameController::OnDestroy() {
    // The offer's callbacks hold this object, so the offer is withdrawn before the object goes
    // away.
    _secondChance.Cancel();
    // Another controller may have registered itself in the meantime, and its entry must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MoneyRunMiniGameController::Init(int levelIndex) {
    if (levels.empty()) {
        Ctx().GetLog().Error("MoneyRun: no levels; playing the built-in one");
        levels.push_back(MoneyRunLevels::Fallback());
    }
    // The result indexes levels directly here and in CurrentLevel, so it has to lie between 0 and
    // the size minus one.
    _playedLevel = Utilities::LevelFile::WrapIndex(levelIndex, static_cast<int>(levels.size()));
    const MoneyRunLevel& level = levels[static_cast<std::size_t>(_playedLevel)];
    _currentLevel = &GetScene().CreateObject("MoneyRunLevel", &Owner());
    if (levelBuilder) {
        levelBuilder(*_currentLevel, level);
    }
    Ctx().Trace().Write("MoneyRunLevel", {{"level", _playedLevel}, {"money", static_cast<int>(level.MoneyItems.size())},
                                          {"shredders", static_cast<int>(level.Shredders.size())}});
    if (playerCharacter != nullptr) {
        // Where a second chance puts the runner back: where it stands now
        // that the level is in its place.
        playerCharacter->startPos = playerCharacter->GetTransform().Position();
        playerCharacter->controller = this;
        playerCharacter->defaultSpeed = level.Speed;
    }
    if (inputArea != nullptr && playerCharacter != nullptr) {
        PlayerCharacter* character = playerCharacter;
        _subscriptions.push_back(inputArea->DragInput.Subscribe([character](float deltaX) { character->MoveCharacter(deltaX); }));
    }
    StartRoutine(StartWhenReady());
}

Engine::Routine MoneyRunMiniGameController::StartWhenReady() {
    if (easyTutorialHandler != nullptr) {
        easyTutorialHandler->ShowTutorial(0, TutorialDelay);
    }
    co_await Engine::Wait::Seconds{StartDelay};
    InputArea* input = inputArea;
    // With no input area the condition holds at once and the run starts right after the delay.
    // Otherwise the runner stands still until interactStart is set.
    co_await Engine::Wait::Until{[input] { return input == nullptr || input->interactStart; }};
    if (easyTutorialHandler != nullptr) {
        easyTutorialHandler->Finish();
    }
    PlayerRun();
}

void MoneyRunMiniGameController::GetScore() {
    // Picks still count between Win and Finish, since only _finished is tested: two picks in that
    // time add 60.
    if (minigame != nullptr && !_finished) {
        minigame->GainScore(PickScore);
    }
}

void MoneyRunMiniGameController::PlayerRun() {
    if (playerCharacter != nullptr && !_finished && !_won) {
        playerCharacter->RunCharacter();
    }
}

bool MoneyRunMiniGameController::IsRunning() const {
    return playerCharacter != nullptr && playerCharacter->speed > 0.0f && !playerCharacter->isDead;
}

const MoneyRunLevel* MoneyRunMiniGameController::CurrentLevel() const {
    if (levels.empty()) {
        return nullptr;
    }
    return &levels[static_cast<std::size_t>(_playedLevel)];
}

void MoneyRunMiniGameController::Win() {
    if (_won || _finished) {
        return;
    }
    // Set before the pause, so that a shredder touched during it can no longer open an offer.
    _won = true;
    if (playerCharacter != nullptr) {
        playerCharacter->StopCharacter();
    }
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    StartRoutine(WinRoutine());
}

Engine::Routine MoneyRunMiniGameController::WinRoutine() {
    co_await Engine::Wait::Seconds{WinDelay};
    Finish(true);
}

void MoneyRunMiniGameController::SecondChange() {
    if (_finished || _won) {
        return;
    }
    _secondChance.Offer(RewardedPlacement, {.Restart = [this] { RetryLoad(); }, .Fail = [this] { Finish(false); }});
}

void MoneyRunMiniGameController::RetryLoad() {
    if (_finished) {
        return;
    }
    Ctx().Trace().Write("MoneyRunSecondChance", {{"level", _playedLevel}});
    StartRoutine(RetryRoutine());
}

Engine::Routine MoneyRunMiniGameController::RetryRoutine() {
    if (playerCharacter != nullptr) {
        playerCharacter->ReturnToStartPos();
    }
    // The runner stays marked dead during the pause, so IsRunning is false until the flag is
    // cleared just before PlayerRun.
    co_await Engine::Wait::Seconds{RetryDelay};
    if (playerCharacter != nullptr) {
        playerCharacter->isDead = false;
    }
    PlayerRun();
}

void MoneyRunMiniGameController::Finish(bool success) {
    if (_finished) {
        return;
    }
    // Set before the calls below, so a call that comes back into Finish returns at once.
    _finished = true;
    if (playerCharacter != nullptr) {
        playerCharacter->StopCharacter();
    }
    if (minigame != nullptr) {
        minigame->FinishMiniGame(success);
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
