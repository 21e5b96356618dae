#pragma once

#include "engine/events/Event.h"
#include "engine/json/Json.h"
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
    static bool IsSoundEnabled();
    static GameDataManager* Instance() { return _instance; }

    // Called by the merge-gems board with a negative amount when it spends.
    static void OnMergeGemsMoneyChanged(int gainedMoneyAmount);

    // The keys that open the chest room.
    static constexpr int KeysPerChestRoom = 3;
    static constexpr const char* InterruptedPayoutMessage = "A chest payout interrupted by a crash is paid now";
    static constexpr const char* NegativeChestMessage = "A chest amount below 0 pays nothing";
    // The chest room's keys not yet spent (0 while no room is open).
    static int ChestRoomKeys();
    // True when a room must open before play goes on: three keys are held
    // or a visit was cut short by a crash.
    static bool HasChestRoomToFinish();
    // Called by the chest room: a chest's amount is fixed (it pays when its
    // opening ends, through ChestOpened); a key chest spends a room key in
    // the same write.
    static void OnChestCommitted(int amount, bool spendsKey);
    // Called by the chest room when a video grants keys for this visit.
    static void OnChestRoomKeysGranted(int keys);
    // Called when the room is gone: pays what is still owed, clears the room.
    static void OnChestRoomClosed();

    int CurrentSessionScore() const { return _currentSessionScore; }

    // A money total held between zero and the integer limit. The total
    // never goes below zero: a loss takes at most what is held, so a lost
    // level empties the wallet but leaves no debt (and the merge board,
    // which spends it, never sees one).
    static int HeldTotal(long long total);

    // Sets the stored running level before start-up (--start-level).
    static void StoreStartLevel(Engine::KeyValueStore& store, int level);

private:
    void OnLevelSessionCompleted(bool isSuccessful);
    void OnLevelDataLoaded();
    void OnLevelSessionScored(int score);
    void OnRewardedKeyBubblePopped();
    void OnRewardedGameOpening();
    void OnChestOpened(int gainedMoneyAmount, bool isRewarded);
    void OnVibrationButtonClicked();
    void OnSoundButtonClicked();
    void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount);
    void AddToStoredTotal(int gainedMoneyAmount);
    // a + b held at the int limits: an overflow would turn a fortune into a debt.
    int AddWithoutOverflow(int a, int b);
    // The stored total after a change: never below zero, never past the
    // integer limit; says so in the log when it holds.
    int TotalAfter(long long change);
    void TraceProgress(const char* event);
    void PayInterruptedChests();
    // The trace line of a stored change; "saved": false when the write failed.
    void TraceRealScore(int change, bool saved);
    static Engine::Json WithSaved(Engine::Json facts, bool saved);

    static inline GameDataManager* _instance = nullptr;
    std::unique_ptr<Data::GameData> _gameData;
    int _currentSessionScore = 0;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Managers
