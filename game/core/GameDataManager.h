#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/core/GameData.h"

#include <memory>
#include <vector>

namespace Managers {

// The progress store: keeps the running level, the money total, the keys
// and the vibration setting, and applies what the rest of the game
// announces. Score earned inside a level is held until the level completes;
// money from outside level play is stored at once.
class GameDataManager : public Engine::Component {
public:
    ~GameDataManager() override;

    // Start-up step 4: loads the stored progress and subscribes.
    void Initialize();

    static inline Engine::Event<int> RealScoreUpdated;
    static inline Engine::Event<> KeyCountUpdated;

    // The record's values; the defaults before Initialize.
    static int CurrentLevel();
    static int Score();
    static int KeyCount();
    static bool IsVibrateEnabled();
    static GameDataManager* Instance() { return _instance; }

    // Called by the merge-gems board with a negative amount when it spends.
    static void OnMergeGemsMoneyChanged(int gainedMoneyAmount);

    int CurrentSessionScore() const { return _currentSessionScore; }

    // Sets the stored running level before start-up (--start-level).
    static void StoreStartLevel(Engine::KeyValueStore& store, int level);

private:
    void OnLevelSessionCompleted(bool isSuccessful);
    void OnLevelRestarted();
    void OnLevelSessionScored(int score);
    void OnRewardedKeyBubblePopped();
    void OnRewardedGameOpening();
    void OnChestOpened(int gainedMoneyAmount, bool unused);
    void OnVibrationButtonClicked();
    void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount);
    void AddToStoredTotal(int gainedMoneyAmount);
    // a + b held at the int limits: an overflow would turn a fortune into a debt.
    int AddWithoutOverflow(int a, int b);
    // The stored total after a change: never below zero, never past the integer limit.
    int TotalAfter(int change);
    void TraceProgress(const char* event);

    static inline GameDataManager* _instance = nullptr;
    std::unique_ptr<Data::GameData> _gameData;
    int _currentSessionScore = 0;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Managers
