#pragma once

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "game/core/LevelData.h"
#include "game/minigames/framework/LevelFlow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Managers {

// Owns the sequence of levels and the current session: builds the ordered
// level list, loads a level by its running index (which never wraps; entry
// = index mod count), keeps the session's running score, scores the
// game-field decisions and raises the level events.
class LevelManager : public Engine::Component {
public:
    using LevelData = GameMechBehaviours::Level::LevelData;
    using LevelIDs = GameMechBehaviours::Level::Enums::LevelIDs;
    using MoneyTypes = GameMechBehaviours::GameItems::MoneyTypes;

    // One per loaded level; only the level manager writes it.
    struct PrivateSessionData {
        std::vector<MoneyTypes> CurrentLevelMoneyTypes;
        std::vector<GameMechBehaviours::GameItems::NoteDetails> CurrentLevelNotes; // one per banknote
        std::optional<MiniGameTypes> MiniGameType;
        LevelIDs CurrentLevelId = LevelIDs::Aa;
        int CurrentLevelIndex = 0;
        int ThisLevelShreddedMoneyCount = 0;
        int ThisLevelPlacedMoneyCount = 0;
        int MiniGameLevelIndex = -1;
        // The running money total the player sees: the stored total and
        // what this level has won or lost so far, never below zero.
        int Score = 0;
        // This level's play: the sum of its gains, of its losses (as a
        // positive amount), and what it moved the money total by, which
        // is less than its score when a loss met an empty wallet.
        int PlayGained = 0;
        int PlayLost = 0;
        int MoneyChange = 0;
        int MoneyCount = 0;
        bool IsMoneyBubbledLevel = false;
        bool IsKeyBubbledLevel = false;
        bool HasPlayedThisMiniGameBefore = false;
        std::string GameDescription;
        std::string GameType;
    };

    // The read-only view of the most recently loaded level. Each read goes
    // to whichever session is current at the time of the call.
    class SessionData {
    public:
        explicit SessionData(std::function<const PrivateSessionData*()> current) : _current(std::move(current)) {}

        LevelIDs CurrentLevelID() const { return Get().CurrentLevelId; }
        int CurrentLevelIndex() const { return Get().CurrentLevelIndex; }
        std::string GameType() const { return Get().GameType; }
        std::string GameDescription() const { return Get().GameDescription; }
        std::vector<MoneyTypes> CurrentLevelMoneyTypes() const { return Get().CurrentLevelMoneyTypes; }
        const std::vector<GameMechBehaviours::GameItems::NoteDetails>& CurrentLevelNotes() const {
            return Get().CurrentLevelNotes;
        }
        int CurrentLevelSessionStartMoneyCount() const { return Get().MoneyCount; }
        int CurrentLevelSessionPlacedCount() const { return Get().ThisLevelPlacedMoneyCount; }
        int CurrentLevelSessionShreddedCount() const { return Get().ThisLevelShreddedMoneyCount; }
        int CurrentLevelSessionMoneysLeftCount() const {
            return Get().MoneyCount - Get().ThisLevelPlacedMoneyCount - Get().ThisLevelShreddedMoneyCount;
        }
        bool IsMiniGame() const { return Get().MiniGameType.has_value(); }
        // MoneySorting (0) for a game-field level: test IsMiniGame first.
        MiniGameTypes MiniGameType() const { return Get().MiniGameType.value_or(MiniGameTypes::MoneySorting); }
        int MiniGameLevelIndex() const { return Get().MiniGameLevelIndex; }
        int Score() const { return Get().Score; }
        int PlayGained() const { return Get().PlayGained; }
        int PlayLost() const { return Get().PlayLost; }
        int PlayScore() const { return Get().PlayGained - Get().PlayLost; }
        int MoneyChange() const { return Get().MoneyChange; }
        bool IsMoneyBubbledLevel() const { return Get().IsMoneyBubbledLevel; }
        bool IsKeyBubbledLevel() const { return Get().IsKeyBubbledLevel; }
        bool HasPlayedThisMiniGameBefore() const { return Get().HasPlayedThisMiniGameBefore; }

    private:
        const PrivateSessionData& Get() const;
        std::function<const PrivateSessionData*()> _current;
    };

    static constexpr const char* MiniGamePlayedKeyPrefix = "MiniGamePlayed_";
    // Game-field completion: stack, then the keys check, each after this.
    static constexpr float CompletionStepDelay = 1.0f;
    static constexpr float ShredHapticSeconds = 1.2f;

    ~LevelManager() override;

    // The level table (the editor's list); set before Initialize.
    void SetLevels(std::vector<LevelData> levels) { _levels = std::move(levels); }
    const std::vector<LevelData>& Levels() const { return _levels; }

    // Start-up step 9: builds the ordered level list and loads the stored level.
    void Initialize();
    void LoadLevel(int levelIndex);
    void LoadNextLevel();
    void OnRestartLevelClicked();
    void OnMiniGameRestartedWithoutOwnRestartOption();
    void OnMiniGameRestartedWithHasOwnRestartOption();
    void OnMiniGameScored(int score);
    void OnRealScoreUpdated(int changeAmount);
    void OnMoneyPlaced(MoneyTypes type);
    void OnMoneyShredded(MoneyTypes type);
    void CheckLevelComplete();

    static const SessionData& Session();
    static bool HasSession();
    static LevelManager* Instance() { return _instance; }

    // The three the mini-game framework hears are its own (LevelFlow).
    static inline Engine::Event<>& LevelDataLoaded = LevelFlow::LevelDataLoaded;
    static inline Engine::Event<>& LevelSessionStarted = LevelFlow::LevelSessionStarted;
    static inline Engine::Event<bool> LevelSessionCompleted;
    static inline Engine::Event<>& LevelRestarted = LevelFlow::LevelRestarted;
    static inline Engine::Event<> MoneyCountChanged;
    static inline Engine::Event<int> Scored;
    static inline Engine::Event<int> NonMiniGameRelatedScoreUpdated;

    static void ClearEvents();

private:
    void OnLevelSessionCompleted(bool isSuccessful);
    void ChangeScore(int change);
    void RaiseSessionStarted();
    void RaiseSessionCompleted(bool isSuccessful);
    void CountDecision(bool placed);
    Engine::Json LevelFacts() const;

    static inline LevelManager* _instance = nullptr;
    static inline std::unique_ptr<SessionData> _session;

    std::vector<LevelData> _levels;
    const LevelData* _currentLevelData = nullptr;
    std::unique_ptr<PrivateSessionData> _currentSession;
    bool _completionPending = false;
    // The running delayed step of a game-field completion, or 0.
    std::uint64_t _completionStep = 0;
    std::vector<Engine::Subscription> _subscriptions;
    // One-time handlers of the current load; the next load drops the unfired.
    Engine::Subscription _startedOnce;
    Engine::Subscription _finishedOnce;
};

} // namespace Managers
