#include "game/minigames/pin/PinMiniGameManager.h"

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/CoroutineManager.h"
#include "game/minigames/pin/MoneyBale.h"
#include "game/minigames/pin/PinMiniGameLevelData.h"

#include <algorithm>

namespace PinMiniGame {


PinMiniGameManager::~PinMiniGameManager() {
    // Another manager may have taken the slot since, so it is emptied only while it still points
    // here.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PinMiniGameManager::OnDestroy() {
    _subscriptions.clear();
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PinMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _instance = this;
    const int count = static_cast<int>(LevelPrefabs.size());
    _levelIndex = count > 0 ? ((minigameLevelIndex % count) + count) % count : 0;
    InstantiateLevel();
    _subscriptions.clear();
}

void PinMiniGameManager::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    // With no templates InstantiateLevel leaves the handle empty, which shows up here as a null
    // level.
    if (CurrentLevel() == nullptr) {
        Ctx().GetLog().Error("PinMiniGameManager: no level template; the level fails");
        Finish(false);
    }
}

void PinMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _subscriptions.clear();
    _offer.Cancel();
}

void PinMiniGameManager::InstantiateLevel() {
    if (LevelPrefabs.empty()) {
        return;
    }
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& level = scene.Instantiate(LevelPrefabs[static_cast<std::size_t>(_levelIndex)], &Owner());
    scene.EndBuild();
    _currentPinMiniGame = level.GetHandle();
}

PinMiniGameLevelData* PinMiniGameManager::CurrentLevel() const {
    Engine::GameObject* level = _currentPinMiniGame.Get();
    return level != nullptr ? level->GetComponent<PinMiniGameLevelData>() : nullptr;
}

void PinMiniGameManager::OnNewBaleDrops(bool correctPlace, int score) {
    if (_finishCalled) {
        return;
    }
    GainScore(score);
    const PinMiniGameLevelData* level = CurrentLevel();
    const int bales = level != nullptr ? static_cast<int>(level->MoneyBaleList.size()) : 0;
    if (correctPlace || _rewardedUIOpened) {
        ++_counter;
        if (_counter == bales - 1) {
            StartRoutine(AllButOneRoutine());
        }
        if (_counter == bales) {
            _gameFinished = true;
            RunDelayed(AllArrivedDelay, [this] { Finish(true); });
        }
        return;
    }
    _gameFinished = true;
    OpenUpRewardedUI();
}

void PinMiniGameManager::OpenUpRewardedUI() {
    _rewardedUIOpened = true;
    _offer.Offer(RewardedPlacement, {.Restart = [this] { RestartPin(); }, .Fail = [this] { Finish(false); }},
                 {.Log = &Ctx().GetLog(), .NoVideoWarning = "PinMiniGameManager: no rewarded video to show; the level fails"});
}

void PinMiniGameManager::RestartPin() {
    // Waits of the old level must not end the new one.
    StopAllRoutines();
    if (Engine::GameObject* old = _currentPinMiniGame.Get()) {
        GetScene().Destroy(*old);
    }
    InstantiateLevel();
    _counter = 0;
    // The popup stays counted as opened: from now on every arrival counts
    // as correct, a shredded green bale too, so the rebuilt level cannot be
    // lost. The all-but-one wait is armed again: without it a rebuilt level
    // whose last bale cannot arrive would never end, and it has no restart
    // button.
    _gameFinished = false;
    RestartMiniGame();
}

void PinMiniGameManager::Finish(bool isSuccessful) {
    if (_finishCalled) {
        return;
    }
    _finishCalled = true;
    FinishMiniGame(isSuccessful);
}

bool PinMiniGameManager::IsABaleFalling() const {
    const PinMiniGameLevelData* level = CurrentLevel();
    if (level == nullptr) {
        return false;
    }
    return std::any_of(level->MoneyBaleList.begin(), level->MoneyBaleList.end(),
                       [](const MoneyBale* bale) { return bale != nullptr && bale->IsFalling(); });
}

Engine::Routine PinMiniGameManager::AllButOneRoutine() {
    co_await Engine::Wait::Seconds{AllButOneDelay};
    // A bale on its way down when the wait ends still lands and counts; the
    // level ends once nothing falls (or the last arrival ends it).
    float waited = 0.0f;
    while (!_gameFinished && waited < FallingWaitLimit && IsABaleFalling()) {
        waited += Ctx().GetTime().DeltaTime();
        co_await Engine::Wait::NextFrame{};
    }
    if (!_gameFinished) {
        _gameFinished = true;
        Finish(true);
    }
}

// The routine is started on this component, which lets StopAllRoutines in RestartPin cancel it.
void PinMiniGameManager::RunDelayed(float seconds, std::function<void()> action) {
    StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(seconds, std::move(action)));
}

} // namespace PinMiniGame
