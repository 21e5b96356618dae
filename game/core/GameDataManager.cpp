#include "game/core/GameDataManager.h"

#include "engine/app/Context.h"
#include "game/core/ExternalEvents.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"

#include <climits>

namespace Managers {

GameDataManager::~GameDataManager() {
    if (_instance == this) {
        _instance = nullptr;
        // The events are static and outlive the component, so their listeners are dropped here.
        // The test above keeps the destruction of an older instance from silencing the one that
        // replaced it.
        RealScoreUpdated.Clear();
        KeyCountUpdated.Clear();
    }
}

void GameDataManager::Initialize() {
    _instance = this;
    _gameData = std::make_unique<Data::GameData>(Ctx().Store(), Ctx().GetLog());
    _gameData->LoadFromStorage();
    PayInterruptedChests();
    TraceProgress("ProgressLoaded");
    SoundManager::Refresh();
    _subscriptions.push_back(LevelManager::LevelSessionCompleted.Subscribe([this](bool s) { OnLevelSessionCompleted(s); }));
    _subscriptions.push_back(LevelManager::LevelDataLoaded.Subscribe([this] { OnLevelDataLoaded(); }));
    _subscriptions.push_back(LevelManager::Scored.Subscribe([this](int score) { OnLevelSessionScored(score); }));
    _subscriptions.push_back(ExternalEvents::BubblePopped.Subscribe([this] { OnRewardedKeyBubblePopped(); }));
    _subscriptions.push_back(ExternalEvents::RewardedGameOpening.Subscribe([this] { OnRewardedGameOpening(); }));
    _subscriptions.push_back(
        ExternalEvents::ChestOpened.Subscribe([this](int amount, bool flag) { OnChestOpened(amount, flag); }));
    _subscriptions.push_back(ExternalEvents::VibrationButtonClicked.Subscribe([this] { OnVibrationButtonClicked(); }));
    _subscriptions.push_back(ExternalEvents::SoundButtonClicked.Subscribe([this] { OnSoundButtonClicked(); }));
    _subscriptions.push_back(
        ExternalEvents::MoneyBubbleRewardedWatched.Subscribe([this](int amount) { OnMoneyBubbleRewardedWatched(amount); }));
}

int GameDataManager::CurrentLevel() { return _instance != nullptr ? _instance->_gameData->CurrentLevel() : 0; }
int GameDataManager::Score() { return _instance != nullptr ? _instance->_gameData->Score() : 0; }
int GameDataManager::KeyCount() { return _instance != nullptr ? _instance->_gameData->CurrentKeyCount() : 0; }
bool GameDataManager::IsVibrateEnabled() { return _instance != nullptr ? _instance->_gameData->Vibration() : true; }
bool GameDataManager::IsSoundEnabled() { return _instance != nullptr ? _instance->_gameData->Sound() : true; }

// Goes straight to the store, past the record, so it has an effect only when the record is loaded
// afterwards.
void GameDataManager::StoreStartLevel(Engine::KeyValueStore& store, int level) {
    store.SetInt(Data::GameData::CurrentLevelKey, level);
}

int GameDataManager::AddWithoutOverflow(int a, int b) {
    // The sum is formed in the wider type because overflow of an int is undefined and could not be
    // tested for afterwards. For example, 2147483000 + 1000 gives 2147484000, which is above
    // INT_MAX, so 2147483647 is returned.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX || sum < INT_MIN) {
        Ctx().GetLog().Warning("The money total reached its limit; the excess is dropped");
        return sum > INT_MAX ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(sum);
}

int GameDataManager::HeldTotal(long long total) {
    if (total < 0) {
        return 0;
    }
    return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

int GameDataManager::TotalAfter(long long change) {
    const long long total = static_cast<long long>(_gameData->Score()) + change;
    if (total > INT_MAX) {
        Ctx().GetLog().Warning("The money total reached its limit; the excess is dropped");
    } else if (total < 0) {
        Ctx().GetLog().Info("The money total would go below zero; it stays at zero");
    }
    return HeldTotal(total);
}

void GameDataManager::OnLevelSessionScored(int score) {
    // The held score follows the total the player sees: a loss takes at
    // most what the wallet would hold at that moment, and a later gain
    // counts in full.
    const int stored = _gameData->Score();
    _currentSessionScore = TotalAfter(static_cast<long long>(_currentSessionScore) + score) - stored;
}

void GameDataManager::OnLevelDataLoaded() {
    // A level starts with nothing held, a restart's reload too. A mini-game
    // that restarts itself in place (a second chance) keeps its session, and
    // the money it has shown is kept with it: the counter and the store
    // must not part.
    _currentSessionScore = 0;
}

void GameDataManager::OnLevelSessionCompleted(bool /*isSuccessful*/) {
    // The outcome does not matter: the level's score is kept and the next
    // level comes either way.
    // The last index there is stays: it never wraps round to a debt of levels.
    const int index = LevelManager::Session().CurrentLevelIndex();
    const bool saved = _gameData->SetScoreAndCurrentLevel(TotalAfter(_currentSessionScore),
                                                          index < INT_MAX ? index + 1 : index);
    _currentSessionScore = 0;
    // Only what the store really holds is traced as saved; a failed write
    // has been reported by the store (once per kind of failure).
    if (saved) {
        TraceProgress("ProgressSaved");
    }
}

void GameDataManager::AddToStoredTotal(int gainedMoneyAmount) {
    // What is announced is what the total really moved by: a spend the
    // wallet cannot cover moves it only to zero.
    const int before = _gameData->Score();
    const bool saved = _gameData->SetScore(TotalAfter(gainedMoneyAmount));
    const int change = _gameData->Score() - before;
    TraceRealScore(change, saved);
    RealScoreUpdated.Raise(change);
}

Engine::Json GameDataManager::WithSaved(Engine::Json facts, bool saved) {
    if (!saved) {
        facts["saved"] = false;
    }
    return facts;
}

void GameDataManager::TraceRealScore(int change, bool saved) {
    Ctx().Trace().Write("RealScoreUpdated", WithSaved({{"change", change}, {"money", _gameData->Score()}}, saved));
}

void GameDataManager::PayInterruptedChests() {
    // A chest whose opening was cut short by a crash was already paid for
    // with its key (or its video): its money is owed.
    const int owed = _gameData->ChestRoomPayout();
    if (owed <= 0) {
        return;
    }
    Ctx().GetLog().Warning(InterruptedPayoutMessage);
    const int before = _gameData->Score();
    const bool saved = _gameData->SetScoreAndChestRoomPayout(AddWithoutOverflow(before, owed), 0);
    TraceRealScore(_gameData->Score() - before, saved);
}

void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool /*isRewarded*/) {
    if (gainedMoneyAmount < 0) {
        Ctx().GetLog().Warning(NegativeChestMessage);
        gainedMoneyAmount = 0;
    }
    // The money and the end of the owed payout in one write: a crash can
    // neither pay this chest twice nor drop it.
    const int before = _gameData->Score();
    const int owed = _gameData->ChestRoomPayout();
    const bool saved = _gameData->SetScoreAndChestRoomPayout(AddWithoutOverflow(before, gainedMoneyAmount),
                                          owed > gainedMoneyAmount ? owed - gainedMoneyAmount : 0);
    const int change = _gameData->Score() - before;
    TraceRealScore(change, saved);
    RealScoreUpdated.Raise(change);
}

int GameDataManager::ChestRoomKeys() { return _instance != nullptr ? _instance->_gameData->ChestRoomKeys() : 0; }

// The room keys are tested as well because OnRewardedGameOpening sets the held keys to 0: during a
// visit the held count alone would say that nothing is left to do.
bool GameDataManager::HasChestRoomToFinish() {
    return _instance != nullptr &&
           (_instance->_gameData->ChestRoomKeys() > 0 || _instance->_gameData->CurrentKeyCount() >= KeysPerChestRoom);
}

void GameDataManager::OnChestCommitted(int amount, bool spendsKey) {
    if (_instance == nullptr) {
        return;
    }
    Data::GameData& data = *_instance->_gameData;
    // A key is taken only if one is left, so the count cannot fall below 0. With 3 keys and 250
    // owed, a key chest of 100 leaves 2 keys and 350 owed; a chest that spends no key leaves 3.
    const int keys = spendsKey && data.ChestRoomKeys() > 0 ? data.ChestRoomKeys() - 1 : data.ChestRoomKeys();
    data.SetChestRoomKeysAndPayout(keys, _instance->AddWithoutOverflow(data.ChestRoomPayout(), amount > 0 ? amount : 0));
}

void GameDataManager::OnChestRoomKeysGranted(int keys) {
    if (_instance == nullptr) {
        return;
    }
    Data::GameData& data = *_instance->_gameData;
    // The number replaces the room's keys, it is not added to them. The owed money is passed back
    // unchanged because both values are written together.
    data.SetChestRoomKeysAndPayout(keys > 0 ? keys : 0, data.ChestRoomPayout());
}

void GameDataManager::OnChestRoomClosed() {
    if (_instance == nullptr) {
        return;
    }
    Data::GameData& data = *_instance->_gameData;
    const int owed = data.ChestRoomPayout();
    if (owed <= 0) {
        if (data.ChestRoomKeys() != 0) {
            data.SetChestRoomKeysAndPayout(0, 0);
        }
        return;
    }
    const int before = data.Score();
    const bool saved = data.SetScoreAndChestRoom(_instance->AddWithoutOverflow(before, owed), 0, 0);
    const int change = data.Score() - before;
    _instance->TraceRealScore(change, saved);
    RealScoreUpdated.Raise(change);
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount) { AddToStoredTotal(gainedMoneyAmount); }

void GameDataManager::OnMergeGemsMoneyChanged(int gainedMoneyAmount) {
    if (_instance == nullptr) {
        return;
    }
    _instance->AddToStoredTotal(gainedMoneyAmount);
}

void GameDataManager::OnRewardedKeyBubblePopped() {
    // The key and the level it came from in one write: after a crash the
    // level either has its key or shows its bubble again, never both.
    const int level = LevelManager::HasSession()
                          ? LevelManager::Session().CurrentLevelIndex()
                          : Ctx().Store().GetInt(Data::GameData::LastKeyCollectedLevelKey, -1);
    const bool saved = _gameData->SetKeyCountAndLastKeyLevel(_gameData->CurrentKeyCount() + 1, level);
    Ctx().Trace().Write("KeyCountUpdated", WithSaved({{"keys", _gameData->CurrentKeyCount()}}, saved));
    KeyCountUpdated.Raise();
}

void GameDataManager::OnRewardedGameOpening() {
    // The held keys become the room's keys in one write. A visit cut short
    // by a crash goes on with the keys it had left.
    const int roomKeys = _gameData->ChestRoomKeys() > 0 ? _gameData->ChestRoomKeys() : KeysPerChestRoom;
    const bool saved = _gameData->SetKeyCountAndChestRoomKeys(0, roomKeys);
    Ctx().Trace().Write("KeyCountUpdated", WithSaved({{"keys", 0}}, saved));
    KeyCountUpdated.Raise();
}

void GameDataManager::OnVibrationButtonClicked() {
    const bool saved = _gameData->SetVibration(!_gameData->Vibration());
    Ctx().Trace().Write("VibrationToggled", WithSaved({{"vibration", _gameData->Vibration()}}, saved));
}

void GameDataManager::OnSoundButtonClicked() {
    const bool saved = _gameData->SetSound(!_gameData->Sound());
    Ctx().Trace().Write("SoundToggled", WithSaved({{"sound", _gameData->Sound()}}, saved));
    SoundManager::Refresh();
}

void GameDataManager::TraceProgress(const char* event) {
    Ctx().Trace().Write(event, {{"money", _gameData->Score()},
                                {"level", _gameData->CurrentLevel()},
                                {"keys", _gameData->CurrentKeyCount()},
                                {"vibration", _gameData->Vibration()},
                                {"sound", _gameData->Sound()}});
}

} // namespace Managers
