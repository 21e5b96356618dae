/*
 * Follows a level through LevelManager: choosing it from the configured order, filling the
 * session, scoring each note decision, and completing or restarting. Game-field levels are driven
 * by raising the MoneyBehaviour events, mini-games through the current mini-game manager, and
 * results are read from the session, the event trace and the key-value store. Stored values, log
 * captures and the keys handler have to be in place before StartWith, since the first load happens
 * inside it. Completion is delayed, so tests step time before they look for it.
 */
#include "../GameSceneFixture.h"
#include "../TestMiniGame.h"

#include "engine/log/Log.h"

#include <algorithm>
#include "game/core/ExternalEvents.h"
#include "game/minigames/framework/KeysCheck.h"
#include "game/minigames/framework/LevelFlow.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"

namespace {

using Managers::GameConfig;
using Managers::LevelManager;
using GameMechBehaviours::GameItems::MoneyBehaviour;
using GameMechBehaviours::Level::Enums::LevelIDName;
using GameMechBehaviours::GameItems::MoneyTypes;

class LevelManagerTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The call list is static and outlives a single test, so it is emptied to keep one test's
        // calls out of the next.
        Testing::TestMiniGame::Calls.clear();
    }
    // Order and table are separate on purpose: the order names the levels to play and the table
    // supplies their data, so a test can list identifiers that have no entry. The order must be
    // set before CompleteFetch, which loads the first level. Of the two prefabs, Pin is the one
    // that restarts in place, as OwnRestartKeepsTheSession relies on.
    void StartWith(std::vector<LevelIDs> order, std::vector<LevelData> table) {
        GameConfig::SetLevelOrder(order);
        Assemble(std::move(table), 10,
                 {Testing::TestPrefab(MiniGameTypes::MoneySorting), Testing::TestPrefab(MiniGameTypes::Pin, {true, true})});
        CompleteFetch();
    }
    // Needs a loaded session, so it is not for the case where the level list is empty.
    std::string CurrentName() { return LevelIDName(LevelManager::Session().CurrentLevelID()); }
};

TEST_F(LevelManagerTest, RunningIndexWrapsOverTheList) {
    StartWith({LevelIDs::Aa, LevelIDs::Ba, LevelIDs::Ab},
              {Field(LevelIDs::Aa, {MoneyTypes::Ok}), MiniGame(LevelIDs::Ba, MiniGameTypes::MoneySorting, 4),
               Field(LevelIDs::Ab, {MoneyTypes::Fake})});
    struct Case {
        int Index;
        const char* Level;
    };
    // The entry is the index modulo the list length of 3: 7 gives 1, which is Ba, and 302 gives 2,
    // which is Ab.
    for (const Case c : {Case{0, "Aa"}, Case{2, "Ab"}, Case{3, "Aa"}, Case{7, "Ba"}, Case{302, "Ab"}}) {
        SCOPED_TRACE(c.Index);
        Level->LoadLevel(c.Index);
        EXPECT_EQ(CurrentName(), c.Level);
        EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), c.Index) << "the running index is kept as given";
    }
}

TEST_F(LevelManagerTest, BuiltInOrderRepeatsAfter212) {
    auto table = GameMechBehaviours::Level::LevelTable::Load(GameMechBehaviours::Level::LevelTable::DefaultFile());
    // Value() is read on the next line, so a failed load must stop the test here.
    ASSERT_TRUE(table);
    StartWith(GameConfig::BuiltInLevelOrder(), table.Value().Levels);
    // With 212 entries, 211 is the last one, 212 wraps to entry 0, and 424 = 2 * 212 lands on
    // entry 0 again.
    for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{{211, "Va"}, {212, "Aa"}, {213, "Ab"}, {424, "Aa"}}) {
        SCOPED_TRACE(index);
        Level->LoadLevel(index);
        EXPECT_EQ(CurrentName(), name);
    }
}

TEST_F(LevelManagerTest, SessionRecordOfBothKinds) {
    // Written before StartWith because the session takes the score and the played flag when the
    // level loads.
    Ctx().Store().SetInt("__SCORESAVEKEY__", 90);
    Ctx().Store().SetInt("MiniGamePlayed_B", 1);
    StartWith({LevelIDs::Ba, LevelIDs::Ac},
              {MiniGame(LevelIDs::Ba, MiniGameTypes::MoneySorting, 4),
               Field(LevelIDs::Ac, {MoneyTypes::Ok, MoneyTypes::Doodled, MoneyTypes::Fake})});
    // Held as a reference on purpose: the checks after LoadLevel(1) read through it to show that
    // the same object is refilled.
    const auto& s = LevelManager::Session();
    EXPECT_TRUE(s.IsMiniGame());
    EXPECT_EQ(s.MiniGameType(), MiniGameTypes::MoneySorting);
    EXPECT_EQ(s.MiniGameLevelIndex(), 4);
    EXPECT_EQ(Testing::TestMiniGame::LastLevelIndex, 4);
    EXPECT_EQ(s.GameType(), "B");
    EXPECT_EQ(s.GameDescription(), "Drag Money to True Pile");
    EXPECT_TRUE(s.IsMoneyBubbledLevel());
    EXPECT_TRUE(s.IsKeyBubbledLevel());
    EXPECT_TRUE(s.HasPlayedThisMiniGameBefore());
    EXPECT_EQ(s.Score(), 90);
    // The mini-game framework is told the same.
    const auto seen = Managers::LevelFlow::Loaded();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->MiniGame, MiniGameTypes::MoneySorting);
    EXPECT_EQ(seen->MiniGameLevelIndex, 4);

    Level->LoadLevel(1);
    EXPECT_FALSE(s.IsMiniGame()) << "the one Session object follows the newest load";
    ASSERT_TRUE(Managers::LevelFlow::Loaded().has_value());
    // LevelFlow marks a game-field level with an empty optional, while the session still returns
    // an enum value for it. Callers of the session therefore have to ask IsMiniGame before they
    // trust MiniGameType.
    EXPECT_EQ(Managers::LevelFlow::Loaded()->MiniGame, std::nullopt) << "a game-field level";
    EXPECT_EQ(s.MiniGameType(), MiniGameTypes::MoneySorting) << "read as 0 for a game-field level";
    EXPECT_EQ(s.MiniGameLevelIndex(), -1);
    // Ac was given three notes. Start count and notes left agree until the first decision.
    EXPECT_EQ(s.CurrentLevelSessionStartMoneyCount(), 3);
    EXPECT_EQ(s.CurrentLevelSessionMoneysLeftCount(), 3);
    EXPECT_EQ(s.GameType(), "A");
    EXPECT_FALSE(s.IsMoneyBubbledLevel());
    // The flag is kept per game type. Only MiniGamePlayed_B was stored, and Ac is of type A.
    EXPECT_FALSE(s.HasPlayedThisMiniGameBefore());
}

TEST_F(LevelManagerTest, EmptyListLogsAndLoadsNothing) {
    // Capturing starts before StartWith, since the message is logged during the first load.
    Engine::LogCapture log(Ctx().GetLog());
    // Neither Za nor Zb is in the table, so no playable level remains. The result is an error in
    // the log, with no session and no interstitial request.
    StartWith({LevelIDs::Za, LevelIDs::Zb}, {Field(LevelIDs::Aa, {MoneyTypes::Ok})});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "No Levels Found!"));
    EXPECT_FALSE(LevelManager::HasSession());
    EXPECT_FALSE(Managers::LevelFlow::Loaded().has_value());
    EXPECT_EQ(Count("LevelDataLoaded"), 0);
    EXPECT_EQ(InterstitialRequests, 0);
}

TEST_F(LevelManagerTest, MissingIdentifiersAreSkippedAndRepeatsPlayTheSameEntry) {
    Engine::LogCapture log(Ctx().GetLog());
    StartWith({LevelIDs::Aa, LevelIDs::Za, LevelIDs::Aa, LevelIDs::Ab},
              {Field(LevelIDs::Aa, {MoneyTypes::Ok}), Field(LevelIDs::Ab, {MoneyTypes::Fake})});
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
    // Four identifiers were listed and Za has no data, which leaves Aa, Aa, Ab. The repeated Aa
    // keeps its own place in the list instead of being merged, and the missing one is dropped
    // without an error.
    ASSERT_EQ(Level->Levels().size(), 3u);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        Level->LoadLevel(i);
        names.push_back(CurrentName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Aa", "Aa", "Ab"}));
}

TEST_F(LevelManagerTest, EveryLoadAsksForAnInterstitial) {
    StartWith({LevelIDs::Aa, LevelIDs::Ab}, {Field(LevelIDs::Aa, {MoneyTypes::Ok}), Field(LevelIDs::Ab, {MoneyTypes::Ok})});
    EXPECT_EQ(InterstitialRequests, 1) << "the first level's request is made during start-up";
    Level->LoadNextLevel();
    Managers::ExternalEvents::RestartLevelClicked.Raise();
    // One request at start-up, one for the next level and one for the restart, since a restart is
    // a load too.
    EXPECT_EQ(InterstitialRequests, 3);
}

// One decision on one note. Placed selects the event to raise, and Change is the signed score:
// keeping a good note or shredding a bad one earns 10, the opposite costs 10.
struct ScoringCase {
    const char* Name;
    GameMechBehaviours::GameItems::MoneyTypes Type;
    bool Placed;
    int Change;
    Haptics::HapticTypes Haptic;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class LevelManagerScoringTest : public LevelManagerTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(LevelManagerScoringTest, EachDecisionScoresMoneyScoreWithItsHaptic) {
    const ScoringCase& c = GetParam();
    // The extra Ok note keeps the level open after the single decision, so one note is left and no
    // completion mixes in.
    StartWith({LevelIDs::Aa}, {Field(LevelIDs::Aa, {c.Type, MoneyTypes::Ok})});
    std::vector<int> scored;
    int countChanges = 0;
    auto s1 = LevelManager::Scored.Subscribe([&](int change) { scored.push_back(change); });
    auto s2 = LevelManager::MoneyCountChanged.Subscribe([&] { ++countChanges; });
    if (c.Placed) {
        MoneyBehaviour::MoneyPlacedToStack.Raise(c.Type);
    } else {
        MoneyBehaviour::MoneyShredded.Raise(c.Type);
    }
    EXPECT_EQ(scored, std::vector<int>{c.Change});
    // PlayScore keeps the sign where the totals do not. For FakeOnStack it is -10, while Score and
    // MoneyChange both stop at 0.
    EXPECT_EQ(LevelManager::Session().PlayScore(), c.Change);
    // A fresh wallet: a loss leaves the total shown at zero, as the store will.
    EXPECT_EQ(LevelManager::Session().Score(), std::max(0, c.Change));
    EXPECT_EQ(LevelManager::Session().MoneyChange(), std::max(0, c.Change));
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelSessionMoneysLeftCount(), 1);
    // Placed and shredded notes have separate counters, so the check reads the one that belongs to
    // the raised event.
    EXPECT_EQ(c.Placed ? LevelManager::Session().CurrentLevelSessionPlacedCount()
                       : LevelManager::Session().CurrentLevelSessionShreddedCount(),
              1);
    StepFrames(1); // the repeat loop plays on its first update
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_FALSE(Haptics().Played().empty());
    EXPECT_EQ(Haptics().Played().front(), c.Haptic);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, LevelManagerScoringTest,
    ::testing::Values(ScoringCase{"OkOnStack", MoneyTypes::Ok, true, 10, Haptics::HapticTypes::Success},
                      ScoringCase{"FakeOnStack", MoneyTypes::Fake, true, -10, Haptics::HapticTypes::Warning},
                      ScoringCase{"OkShredded", MoneyTypes::Ok, false, -10, Haptics::HapticTypes::Warning},
                      ScoringCase{"DoodledShredded", MoneyTypes::Doodled, false, 10, Haptics::HapticTypes::MediumImpact}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelManagerTest, ShreddingABadNoteVibratesForAWhile) {
    // The Ok note stays undecided, so the level does not finish and add effects of its own to the
    // count.
    StartWith({LevelIDs::Aa}, {Field(LevelIDs::Aa, {MoneyTypes::Fake, MoneyTypes::Ok})});
    MoneyBehaviour::MoneyShredded.Raise(MoneyTypes::Fake);
    // Two seconds outlast the 1.2 s loop, so the upper bound also shows that it stops. 1.2 / 0.1
    // gives about 12, and the range allows for frame rounding.
    StepSeconds(2.0);
    const auto played = Haptics().Played().size();
    EXPECT_GE(played, 10u) << "about one haptic per 0.1 s for 1.2 s";
    EXPECT_LE(played, 13u);
}

TEST_F(LevelManagerTest, GameFieldLevelCompletesTwoSecondsAfterTheLastNote) {
    StartWith({LevelIDs::Aa, LevelIDs::Ab}, {Field(LevelIDs::Aa, {MoneyTypes::Ok}), Field(LevelIDs::Ab, {MoneyTypes::Ok})});
    std::vector<bool> completed;
    auto sub = LevelManager::LevelSessionCompleted.Subscribe([&](bool s) { completed.push_back(s); });
    MoneyBehaviour::MoneyPlacedToStack.Raise(MoneyTypes::Ok);
    // The stack cheers, swelling, a second after the last note.
    const Engine::Transform& stack = Managers::GameFieldManager::MoneyStack()->GetTransform();
    // The steps add up to 0.9 s, 1.15 s and 2.15 s: just before the cheer, during it, and just
    // after the completion at 2 s.
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(stack.LocalScale().x, 1.0f);
    StepSeconds(0.25);
    EXPECT_GT(stack.LocalScale().x, 1.02f);
    EXPECT_TRUE(completed.empty());
    StepSeconds(1.0);
    EXPECT_EQ(completed, std::vector<bool>{true});
    // Completion stores the next index, 0 + 1, marks game type A as played, and saves the 10
    // earned by the one correct note.
    EXPECT_EQ(Ctx().Store().GetInt("__FISHLEVELSAVEKEY__"), 1);
    EXPECT_EQ(Ctx().Store().GetInt("MiniGamePlayed_A"), 1);
    EXPECT_EQ(Ctx().Store().GetInt("__SCORESAVEKEY__"), 10);
}

TEST_F(LevelManagerTest, KeysCheckMayHoldTheCompletion) {
    std::function<void()> held;
    // The handler receives the rest of the completion as a function. Keeping it without calling it
    // stands for a keys screen that is still open.
    Managers::KeysCheck::SetHandler([&](std::function<void()> continuation) { held = std::move(continuation); });
    StartWith({LevelIDs::Aa}, {Field(LevelIDs::Aa, {MoneyTypes::Ok})});
    MoneyBehaviour::MoneyPlacedToStack.Raise(MoneyTypes::Ok);
    // Longer than the usual two-second delay, so a completion that ignored the handler would have
    // shown up by now.
    StepSeconds(3.0);
    EXPECT_EQ(Count("LevelSessionCompleted"), 0);
    // Calling an empty std::function throws, so make sure the handler was reached first.
    ASSERT_TRUE(held);
    held();
    EXPECT_EQ(Count("LevelSessionCompleted"), 1);
}

TEST_F(LevelManagerTest, RestartOfAGameFieldLevelStartsAFreshSession) {
    Ctx().Store().SetInt("__SCORESAVEKEY__", 40);
    // Two notes, so that placing one does not start the completion before the restart.
    StartWith({LevelIDs::Aa}, {Field(LevelIDs::Aa, {MoneyTypes::Ok, MoneyTypes::Ok})});
    MoneyBehaviour::MoneyPlacedToStack.Raise(MoneyTypes::Ok);
    ASSERT_EQ(LevelManager::Session().Score(), 50);
    int restarted = 0;
    auto sub = LevelManager::LevelRestarted.Subscribe([&] { ++restarted; });
    Managers::ExternalEvents::RestartLevelClicked.Raise();
    EXPECT_EQ(restarted, 1);
    // The 10 earned had only been counted in the session (40 + 10 = 50). Nothing was completed, so
    // nothing was stored and the new session starts from 40 again.
    EXPECT_EQ(LevelManager::Session().Score(), 40);
    EXPECT_EQ(LevelManager::Session().CurrentLevelSessionPlacedCount(), 0);
    EXPECT_EQ(LevelManager::Session().CurrentLevelSessionMoneysLeftCount(), 2);
}

TEST_F(LevelManagerTest, FailedMiniGameStillAdvancesAndMarksItsGameType) {
    StartWith({LevelIDs::Ba, LevelIDs::Bb}, {MiniGame(LevelIDs::Ba, MiniGameTypes::MoneySorting, 0),
                                             MiniGame(LevelIDs::Bb, MiniGameTypes::MoneySorting, 1)});
    auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    ASSERT_NE(game, nullptr);
    game->GainScore(25);
    game->FinishMiniGame(false);
    StepSeconds(1.0);
    // The trace entry carries the outcome and the score, which shows what was reported at
    // completion and not only what was saved afterwards.
    const auto completions = Ctx().Trace().RecordedOf("LevelSessionCompleted");
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0]["success"].get<bool>());
    EXPECT_EQ(completions[0]["score"].get<int>(), 25);
    // Losing does not hold the player back: the next index, the 25 points and the played flag for
    // type B are stored as after a win, and only the popup tells the difference.
    EXPECT_EQ(Ctx().Store().GetInt("__FISHLEVELSAVEKEY__"), 1);
    EXPECT_EQ(Ctx().Store().GetInt("__SCORESAVEKEY__"), 25);
    EXPECT_EQ(Ctx().Store().GetInt("MiniGamePlayed_B"), 1);
    ASSERT_EQ(Screens.Popups.size(), 1u);
    EXPECT_FALSE(Screens.Popups[0].Success);
}

TEST_F(LevelManagerTest, RestartThenFinishCompletesOnce) {
    StartWith({LevelIDs::Ba}, {MiniGame(LevelIDs::Ba, MiniGameTypes::MoneySorting, 0)});
    Managers::MiniGameSystemManager::CurrentMiniGameManager()->RestartMiniGame();
    // Frames are stepped so that the restart can take effect before the current manager is looked
    // up.
    StepFrames(2);
    // Fetched again instead of reusing the earlier pointer, because this restart loads the level
    // anew, as the two LevelSessionStarted events below confirm.
    auto* again = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    ASSERT_NE(again, nullptr);
    again->FinishMiniGame(true);
    StepSeconds(1.0);
    EXPECT_EQ(Count("LevelSessionCompleted"), 1);
    EXPECT_EQ(Count("LevelSessionStarted"), 2) << "one per load";
}

TEST_F(LevelManagerTest, OwnRestartKeepsTheSession) {
    StartWith({LevelIDs::Ia}, {MiniGame(LevelIDs::Ia, MiniGameTypes::Pin, 0)});
    auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    game->GainScore(10);
    int restarted = 0;
    auto sub = LevelManager::LevelRestarted.Subscribe([&] { ++restarted; });
    game->RestartMiniGame();
    // The same two frames as in the reloading case, so a reload that came late would still be
    // caught by the checks below.
    StepFrames(2);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(Managers::MiniGameSystemManager::CurrentMiniGameManager(), game) << "it restarts itself in place";
    EXPECT_EQ(LevelManager::Session().Score(), 10);
    // Still the single load from start-up. LevelRestarted was raised, but no level data was loaded
    // again, which is why the 10 points survive.
    EXPECT_EQ(Count("LevelDataLoaded"), 1);
    // The money the counter kept through the restart is the money stored.
    game->GainScore(5);
    game->FinishMiniGame(true);
    // The stored score starts at 0, so a non-zero value marks the moment of saving. Polling avoids
    // fixing the exact delay, and the bound ends the wait if nothing is saved. The total is 10
    // from before the restart plus 5 after it.
    ASSERT_TRUE(StepUntil([] { return Managers::GameDataManager::Score() != 0; }, 300));
    EXPECT_EQ(Managers::GameDataManager::Score(), 15);
}

} // namespace

namespace {

// Uses the plain fixture, as no mini-game prefabs are needed. Names such as MoneyBehaviour still
// resolve because unnamed namespaces in one source file are the same namespace.
class LevelManagerPendingTest : public Testing::GameSceneFixture {};

TEST_F(LevelManagerPendingTest, ARestartDuringTheCompletionDelayDropsThatCompletion) {
    Managers::GameConfig::SetLevelOrder({LevelIDs::Aa});
    Assemble({Field(LevelIDs::Aa, {MoneyTypes::Ok})});
    CompleteFetch();
    // The level has a single note, so this decision starts the two-second completion delay.
    MoneyBehaviour::MoneyPlacedToStack.Raise(MoneyTypes::Ok);
    // Well inside that delay, so the completion is still pending when the restart arrives.
    StepSeconds(0.5);
    Managers::ExternalEvents::RestartLevelClicked.Raise();
    // Runs past the moment the old completion was due, 1.5 s from here, so a delay that survived
    // the restart would be counted.
    StepSeconds(3.0);
    EXPECT_EQ(Count("LevelSessionCompleted"), 0) << "the fresh session has all its notes left";
    EXPECT_EQ(LevelManager::Session().CurrentLevelSessionMoneysLeftCount(), 1);
}

} // namespace
