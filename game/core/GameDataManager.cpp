#include "game/core/GameDataManager.h"

#include "engine/app/Context.h"
#include "game/core/ExternalEvents.h"
#include "game/core/LevelManager.h"

#include <climits>

namespace Managers {

GameDataManager::~GameDataManager() {
    if (_instance == this) {
        _instance = nullptr;
        RealScoreUpdated.Clear();
        KeyCountUpdated.Clear();
    }
}

void GameDataManager::Initialize() {
    _instance = this;
    _gameData = std::make_unique<Data::GameData>(Ctx().Store(), Ctx().GetLog());
    _gameData->LoadFromStorage();
    TraceProgress("ProgressLoaded");
    _subscriptions.push_back(LevelManager::LevelSessionCompleted.Subscribe([this](bool s) { OnLevelSessionCompleted(s); }));
    _subscriptions.push_back(LevelManager::LevelRestarted.Subscribe([this] { OnLevelRestarted(); }));
    _subscriptions.push_back(LevelManager::Scored.Subscribe([this](int score) { OnLevelSessionScored(score); }));
    _subscriptions.push_back(ExternalEvents::BubblePopped.Subscribe([this] { OnRewardedKeyBubblePopped(); }));
    _subscriptions.push_back(ExternalEvents::RewardedGameOpening.Subscribe([this] { OnRewardedGameOpening(); }));
    _subscriptions.push_back(
        ExternalEvents::ChestOpened.Subscribe([this](int amount, bool flag) { OnChestOpened(amount, flag); }));
    _subscriptions.push_back(ExternalEvents::VibrationButtonClicked.Subscribe([this] { OnVibrationButtonClicked(); }));
    _subscriptions.push_back(
        ExternalEvents::MoneyBubbleRewardedWatched.Subscribe([this](int amount) { OnMoneyBubbleRewardedWatched(amount); }));
}

int GameDataManager::CurrentLevel() { return _instance != nullptr ? _instance->_gameData->CurrentLevel() : 0; }
int GameDataManager::Score() { return _instance != nullptr ? _instance->_gameData->Score() : 0; }
int GameDataManager::KeyCount() { return _instance != nullptr ? _instance->_gameData->CurrentKeyCount() : 0; }
bool GameDataManager::IsVibrateEnabled() { return _instance != nullptr ? _instance->_gameData->Vibration() : true; }

void GameDataManager::StoreStartLevel(Engine::KeyValueStore& store, int level) {
    store.SetInt(Data::GameData::CurrentLevelKey, level);
}

int GameDataManager::AddWithoutOverflow(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX || sum < INT_MIN) {
        Ctx().GetLog().Warning("The money total reached its limit; the excess is dropped");
        return sum > INT_MAX ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(sum);
}

int GameDataManager::TotalAfter(int change) {
    // A level that lost more than was held (a missed layer, a wrong cup)
    // empties the wallet; it does not leave a debt.
    const int total = AddWithoutOverflow(_gameData->Score(), change);
    if (total < 0) {
        Ctx().GetLog().Info("The money total would go below zero; it stays at zero");
        return 0;
    }
    return total;
}

void GameDataManager::OnLevelSessionScored(int score) {
    _currentSessionScore = AddWithoutOverflow(_currentSessionScore, score);
}

void GameDataManager::OnLevelRestarted() { _currentSessionScore = 0; }

void GameDataManager::OnLevelSessionCompleted(bool /*isSuccessful*/) {
    // The outcome does not matter: the level's score is kept and the next
    // level comes either way.
    _gameData->SetScoreAndCurrentLevel(TotalAfter(_currentSessionScore), LevelManager::Session().CurrentLevelIndex() + 1);
    _currentSessionScore = 0;
    TraceProgress("ProgressSaved");
}

void GameDataManager::AddToStoredTotal(int gainedMoneyAmount) {
    _gameData->SetScore(TotalAfter(gainedMoneyAmount));
    Ctx().Trace().Write("RealScoreUpdated", {{"change", gainedMoneyAmount}, {"money", _gameData->Score()}});
    RealScoreUpdated.Raise(gainedMoneyAmount);
}

void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool /*unused*/) { AddToStoredTotal(gainedMoneyAmount); }

void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount) { AddToStoredTotal(gainedMoneyAmount); }

void GameDataManager::OnMergeGemsMoneyChanged(int gainedMoneyAmount) {
    if (_instance == nullptr) {
        return;
    }
    _instance->AddToStoredTotal(gainedMoneyAmount);
}

void GameDataManager::OnRewardedKeyBubblePopped() {
    _gameData->SetCurrentKeyCount(_gameData->CurrentKeyCount() + 1);
    Ctx().Trace().Write("KeyCountUpdated", {{"keys", _gameData->CurrentKeyCount()}});
    KeyCountUpdated.Raise();
}

void GameDataManager::OnRewardedGameOpening() {
    _gameData->SetCurrentKeyCount(0);
    Ctx().Trace().Write("KeyCountUpdated", {{"keys", 0}});
    KeyCountUpdated.Raise();
}

void GameDataManager::OnVibrationButtonClicked() {
    _gameData->SetVibration(!_gameData->Vibration());
    Ctx().Trace().Write("VibrationToggled", {{"vibration", _gameData->Vibration()}});
}

void GameDataManager::TraceProgress(const char* event) {
    Ctx().Trace().Write(event, {{"money", _gameData->Score()},
                                {"level", _gameData->CurrentLevel()},
                                {"keys", _gameData->CurrentKeyCount()},
                                {"vibration", _gameData->Vibration()}});
}

} // namespace Managers
