/*
 * Runs the life of a level: picks its table entry, builds a fresh session, announces it and
 * reports its end. Initialize orders the table, subscribes to the game's events and loads the
 * stored level; LoadLevel is then the one path for next and restart as well. A mini-game level
 * starts and finishes on the mini-game system's signals, while a game-field level starts at once
 * and finishes when no banknotes are left to decide. Score changes from both kinds meet in
 * ChangeScore, and other code reads the current session through the static Session().
 */
#include "game/core/LevelManager.h"

#include "engine/app/Context.h"
#include "game/core/ExternalEvents.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameFieldManager.h"
#include "game/core/GameHooks.h"
#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/KeysCheck.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"

#include <string>

namespace Managers {
namespace {

using GameMechBehaviours::GameItems::MoneyBehaviour;
using GameMechBehaviours::Level::Enums::GameTypeOf;
using GameMechBehaviours::Level::Enums::LevelIDName;
using Haptics::HapticTypes;

} // namespace

// Falls back to a default-constructed record when there is no provider or no current session, so
// readers get default values and need no null test.
const LevelManager::PrivateSessionData& LevelManager::SessionData::Get() const {
    static const PrivateSessionData none;
    const PrivateSessionData* current = _current ? _current() : nullptr;
    return current != nullptr ? *current : none;
}

LevelManager::~LevelManager() {
    // The instance and session view are static, so they are cleared only by the manager that still
    // owns the slot; a replaced one must not wipe its successor's.
    if (_instance == this) {
        _instance = nullptr;
        _session.reset();
    }
}

// The events are static and outlive any one manager, so destroying an instance does not empty
// them.
void LevelManager::ClearEvents() {
    LevelDataLoaded.Clear();
    LevelSessionStarted.Clear();
    LevelSessionCompleted.Clear();
    LevelRestarted.Clear();
    MoneyCountChanged.Clear();
    Scored.Clear();
    NonMiniGameRelatedScoreUpdated.Clear();
}

// Before Initialize has created the view this returns an empty one, whose reads end in the default
// record. Use HasSession to tell that apart from a real session.
const LevelManager::SessionData& LevelManager::Session() {
    static const SessionData empty(nullptr);
    return _session ? *_session : empty;
}

bool LevelManager::HasSession() { return _instance != nullptr && _instance->_currentSession != nullptr; }

void LevelManager::Initialize() {
    _instance = this;
    // The flow asks through this callback at the time of need, so it sees the session current at
    // that moment. No session gives nullopt; a game-field level gives a loaded level whose
    // MiniGame is empty.
    LevelFlow::Install([]() -> std::optional<LevelFlow::LoadedLevel> {
        if (!HasSession()) {
            return std::nullopt;
        }
        const SessionData& session = Session();
        return LevelFlow::LoadedLevel{
            .MiniGame = session.IsMiniGame() ? std::optional<MiniGameTypes>(session.MiniGameType()) : std::nullopt,
            .MiniGameLevelIndex = session.MiniGameLevelIndex()};
    });
    std::vector<LevelData> ordered;
    // The configured order decides both sequence and membership. With entries Aa, Ba, Ca and the
    // order Ba, Aa, Ba, the result is Ba, Aa, Ba: Ca drops out and Ba is played twice. An
    // identifier without an entry is skipped, and the first of several entries with the same
    // identifier wins.
    for (const LevelIDs id : GameConfig::LevelOrder()) {
        for (const LevelData& entry : _levels) {
            if (entry.LevelID() == id) {
                ordered.push_back(entry);
                break;
            }
        }
    }
    _levels = std::move(ordered);
    if (_levels.empty()) {
        Ctx().GetLog().Error("No Levels Found!");
        return;
    }

    // These come before the LoadLevel call at the end, because loading can raise events straight
    // away.
    _subscriptions.push_back(LevelSessionCompleted.Subscribe([this](bool s) { OnLevelSessionCompleted(s); }));
    _subscriptions.push_back(ExternalEvents::RestartLevelClicked.Subscribe([this] { OnRestartLevelClicked(); }));
    _subscriptions.push_back(MoneyBehaviour::MoneyShredded.Subscribe([this](MoneyTypes t) { OnMoneyShredded(t); }));
    _subscriptions.push_back(MoneyBehaviour::MoneyPlacedToStack.Subscribe([this](MoneyTypes t) { OnMoneyPlaced(t); }));
    _subscriptions.push_back(MiniGameSystemManager::MiniGameScored.Subscribe([this](int s) { OnMiniGameScored(s); }));
    _subscriptions.push_back(MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Subscribe(
        [this] { OnMiniGameRestartedWithoutOwnRestartOption(); }));
    _subscriptions.push_back(MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Subscribe(
        [this] { OnMiniGameRestartedWithHasOwnRestartOption(); }));
    _subscriptions.push_back(GameDataManager::RealScoreUpdated.Subscribe([this](int c) { OnRealScoreUpdated(c); }));

    // The view looks up the current session on each read, so one view stays valid while LoadLevel
    // replaces the record behind it.
    _session = std::make_unique<SessionData>(
        [] { return _instance != nullptr ? _instance->_currentSession.get() : nullptr; });
    LoadLevel(GameDataManager::CurrentLevel());
}

// Requires a current session. The index is the running one, not the wrapped table position.
Engine::Json LevelManager::LevelFacts() const {
    const PrivateSessionData& s = *_currentSession;
    return {{"index", s.CurrentLevelIndex},
            {"level", LevelIDName(s.CurrentLevelId)},
            {"kind", s.MiniGameType ? std::string(MiniGameTypeName(*s.MiniGameType)) : std::string("GameField")}};
}

void LevelManager::LoadLevel(int levelIndex) {
    if (_levels.empty()) {
        Ctx().GetLog().Error("No Levels Found!");
        return;
    }
    // The running index keeps counting; only the entry wraps. A negative
    // index (never stored, see the progress store) would wrap backwards.
    const int count = static_cast<int>(_levels.size());
    // With 5 entries, index 7 plays entry 2. Adding count before the second remainder keeps a
    // negative index in range: -1 becomes 4.
    const int entryIndex = ((levelIndex % count) + count) % count;
    // Points into _levels, so the table must not be changed while a level is loaded.
    _currentLevelData = &_levels[static_cast<std::size_t>(entryIndex)];
    const LevelData& entry = *_currentLevelData;

    auto session = std::make_unique<PrivateSessionData>();
    if (entry.IsMiniGame()) {
        session->MiniGameType = entry.MiniGameType();
        session->MiniGameLevelIndex = entry.MiniGameLevel();
    }
    session->CurrentLevelIndex = levelIndex;
    session->CurrentLevelId = entry.LevelID();
    session->CurrentLevelMoneyTypes = entry.MoneyTypesList();
    session->CurrentLevelNotes = entry.Notes();
    session->MoneyCount = static_cast<int>(entry.MoneyTypesList().size());
    session->Score = GameDataManager::Score();
    // The game type is shared by all variants of a block, so the bubble settings, description and
    // played flag below apply to Ba and Bb alike.
    session->GameType = GameTypeOf(entry.LevelID());
    session->IsMoneyBubbledLevel = GameConfig::CanGameShowMoneyBubble(session->GameType);
    session->IsKeyBubbledLevel = GameConfig::CanGameShowKeyBubble(session->GameType);
    session->GameDescription = GameConfig::GetMiniGameDescription(session->GameType);
    session->HasPlayedThisMiniGameBefore =
        Ctx().Store().GetInt(std::string(MiniGamePlayedKeyPrefix) + session->GameType, 0) > 0;
    // Frees the previous session; references to its record must not be kept across a load.
    _currentSession = std::move(session);
    _completionPending = false;
    // A pending game-field completion of the level being replaced must not
    // complete the new one.
    Ctx().Tweens().Cancel(_completionStep);
    _completionStep = 0;

    Engine::Json facts = LevelFacts();
    facts["miniGameLevel"] = _currentSession->MiniGameLevelIndex;
    facts["money"] = _currentSession->Score;
    Ctx().Trace().Write("LevelDataLoaded", facts);

    // Drops subscriptions left from a level that was abandoned before its start or finish, whose
    // signals would otherwise be taken for the new level's.
    _startedOnce.Reset();
    _finishedOnce.Reset();
    if (entry.IsMiniGame()) {
        // Both are in place before LevelDataLoaded, since a handler of that event may start the
        // mini-game immediately and the start signal would be missed.
        _startedOnce = MiniGameSystemManager::MiniGameStarted.SubscribeOnce([this](MiniGameTypes) { RaiseSessionStarted(); });
        _finishedOnce = MiniGameSystemManager::MiniGameFinished.SubscribeOnce(
            [this](MiniGameTypes, bool success) { RaiseSessionCompleted(success); });
        LevelDataLoaded.Raise();
    } else {
        LevelDataLoaded.Raise();
        // No outside signal starts a game-field level, so it starts as soon as the load handlers
        // have run.
        RaiseSessionStarted();
    }
    GameHooks::ShowInterstitialAd("");
}

void LevelManager::RaiseSessionStarted() {
    Ctx().Trace().Write("LevelSessionStarted", LevelFacts());
    SoundManager::PlayMusic(Sounds::MusicPlay);
    LevelSessionStarted.Raise();
}

void LevelManager::RaiseSessionCompleted(bool isSuccessful) {
    Engine::Json facts = LevelFacts();
    facts["success"] = isSuccessful;
    // The score is what this play asked for, gains less losses, while moneyChange is what the
    // total really moved by; ChangeScore explains how they can differ.
    facts["score"] = _currentSession->PlayGained - _currentSession->PlayLost;
    facts["moneyChange"] = _currentSession->MoneyChange;
    facts["total"] = _currentSession->Score;
    Ctx().Trace().Write("LevelSessionCompleted", facts);
    SoundManager::Play(isSuccessful ? Sounds::LevelWon : Sounds::LevelLost);
    LevelSessionCompleted.Raise(isSuccessful);
}

void LevelManager::LoadNextLevel() {
    if (_currentSession == nullptr) {
        return;
    }
    LoadLevel(_currentSession->CurrentLevelIndex + 1);
}

void LevelManager::OnRestartLevelClicked() {
    if (_currentSession == nullptr) {
        return;
    }
    Ctx().Trace().Write("LevelRestarted", LevelFacts());
    // Raised while the old session is still current, so handlers can read the level being
    // abandoned.
    LevelRestarted.Raise();
    // The index is passed by value and thus survives the old session being freed. The same running
    // index selects the same entry.
    LoadLevel(_currentSession->CurrentLevelIndex);
}

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() { OnRestartLevelClicked(); }

// The mini-game restarts itself, so nothing is loaded here: the session, its score and the pending
// finish subscription carry on.
void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() {
    if (_currentSession != nullptr) {
        Ctx().Trace().Write("LevelRestarted", LevelFacts());
    }
    LevelRestarted.Raise();
}

void LevelManager::ChangeScore(int change) {
    if (_currentSession == nullptr) {
        return;
    }
    const int before = _currentSession->Score;
    // Summed in long long so that the addition cannot overflow int before HeldTotal turns it into
    // the stored total.
    _currentSession->Score = GameDataManager::HeldTotal(static_cast<long long>(before) + change);
    // Records the real movement of the total. If the total is 30, the change -50 and HeldTotal
    // returns 0, MoneyChange falls by 30 while PlayLost below still grows by 50.
    _currentSession->MoneyChange += _currentSession->Score - before;
    if (change >= 0) {
        _currentSession->PlayGained += change;
    } else {
        // The change is negative here, so subtracting it keeps PlayLost a positive amount.
        _currentSession->PlayLost -= change;
    }
    const int levelScore = _currentSession->PlayGained - _currentSession->PlayLost;
    Ctx().Trace().Write("Scored", {{"change", change}, {"score", levelScore}, {"total", _currentSession->Score}});
    Scored.Raise(change);
}

void LevelManager::OnMiniGameScored(int score) { ChangeScore(score); }

// Changes from outside play move the total alone. PlayGained, PlayLost and MoneyChange stay as
// they are, so the level's reported result does not include them.
void LevelManager::OnRealScoreUpdated(int changeAmount) {
    if (_currentSession == nullptr) {
        return;
    }
    _currentSession->Score = GameDataManager::HeldTotal(static_cast<long long>(_currentSession->Score) + changeAmount);
    NonMiniGameRelatedScoreUpdated.Raise(changeAmount);
}

// Placing is the right decision for an Ok note and the wrong one for other types. Mini-game levels
// return early because their scoring arrives through OnMiniGameScored.
void LevelManager::OnMoneyPlaced(MoneyTypes type) {
    if (_currentSession == nullptr || _currentSession->MiniGameType) {
        return;
    }
    SoundManager::Play(Sounds::NoteOnStack);
    SoundManager::PlayWithHaptic(type == MoneyTypes::Ok ? Sounds::Correct : Sounds::Wrong);
    if (type == MoneyTypes::Ok) {
        VibrationManager::Vibrate(HapticTypes::Success, false);
        ChangeScore(GameConfig::MoneyScore());
    } else {
        VibrationManager::Vibrate(HapticTypes::Warning, false);
        ChangeScore(-GameConfig::MoneyScore());
    }
    // Counted after scoring, so the score is already up to date when this decision turns out to be
    // the last one.
    CountDecision(true);
}

// Mirrors OnMoneyPlaced with the verdict reversed: shredding an Ok note costs MoneyScore,
// shredding another type earns it.
void LevelManager::OnMoneyShredded(MoneyTypes type) {
    if (_currentSession == nullptr || _currentSession->MiniGameType) {
        return;
    }
    SoundManager::Play(Sounds::Shredder);
    SoundManager::PlayWithHaptic(type == MoneyTypes::Ok ? Sounds::Wrong : Sounds::Correct);
    if (type == MoneyTypes::Ok) {
        VibrationManager::Vibrate(HapticTypes::Warning, false);
        ChangeScore(-GameConfig::MoneyScore());
    } else {
        VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, ShredHapticSeconds, 1.0f, false);
        ChangeScore(GameConfig::MoneyScore());
    }
    CountDecision(false);
}

// The counter is raised before the event, so handlers and the completion check both see this
// decision included. Callers have already checked that a session exists.
void LevelManager::CountDecision(bool placed) {
    if (placed) {
        ++_currentSession->ThisLevelPlacedMoneyCount;
    } else {
        ++_currentSession->ThisLevelShreddedMoneyCount;
    }
    MoneyCountChanged.Raise();
    CheckLevelComplete();
}

// Ends a game-field level in two delayed steps: first the stack is told, then the keys check runs
// and completion is raised from its callback. The pending flag keeps further calls from starting a
// second sequence meanwhile.
void LevelManager::CheckLevelComplete() {
    if (_currentSession == nullptr || Session().CurrentLevelSessionMoneysLeftCount() > 0 || _completionPending) {
        return;
    }
    _completionPending = true;
    _completionStep = Ctx().Tweens()
                          .DelayedCall(Owner(), CompletionStepDelay,
                                       [this] {
                                           // Fetched when the step fires, not when it is
                                           // scheduled, as the stack may be absent by then.
                                           if (auto* stack = GameFieldManager::MoneyStack()) {
                                               stack->LevelCompleted();
                                           }
                                           // Replaces the first step's id with the second's, so
                                           // LoadLevel can cancel whichever of the two is waiting.
                                           _completionStep =
                                               Ctx().Tweens()
                                                   .DelayedCall(Owner(), CompletionStepDelay,
                                                                [this] {
                                                                    _completionStep = 0;
                                                                    KeysCheck::CheckKeysAndDo([this] {
                                                                        // Cleared before the raise, because handlers may
                                                                        // load another level during it.
                                                                        _completionPending = false;
                                                                        RaiseSessionCompleted(true);
                                                                    });
                                                                })
                                                   .Id();
                                       })
                          .Id();
}

void LevelManager::OnLevelSessionCompleted(bool /*isSuccessful*/) {
    GameHooks::HideTutorialHand();
    // The flag was read when the level loaded, so it stays false through the whole first play.
    // Winning is not required: a lost level also marks its game type as played, and the next load
    // sees it.
    if (_currentSession != nullptr && !_currentSession->HasPlayedThisMiniGameBefore) {
        Ctx().Store().SetInt(std::string(MiniGamePlayedKeyPrefix) + _currentSession->GameType, 1);
    }
}

} // namespace Managers
