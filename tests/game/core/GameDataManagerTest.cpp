/*
 * Drives the saved progress (level, money, keys, vibration and chest room) through the game's
 * events and compares three views of it: the static getters, the store and the trace. Money scored
 * in a level waits in the session until the level completes, while rewards go to the total and the
 * store at once. Stored values are read at start-up, so a test that needs some must write them
 * before Start. The later tests cover failed writes, the limits of the total, and chest money
 * still owed after a crash.
 */
#include "../GameSceneFixture.h"

#include "engine/log/Log.h"
#include "game/core/ExternalEvents.h"
#include "ScratchFolder.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using Managers::GameDataManager;
using Managers::LevelManager;

class GameDataManagerTest : public Testing::GameSceneFixture {
protected:
    // A two-level order of game-field levels.
    void Start() {
        // The order is set before Assemble, so the managers find it when they start.
        Managers::GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ab});
        Assemble({Field(LevelIDs::Aa, {MoneyTypes::Ok}), Field(LevelIDs::Ab, {MoneyTypes::Fake, MoneyTypes::Ok})});
        CompleteFetch();
    }
    // Asks the context each time, so after UseContext it gives the new context's store.
    Engine::KeyValueStore& Store() { return Ctx().Store(); }
};

TEST_F(GameDataManagerTest, FreshInstallDefaults) {
    Start();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
}

TEST_F(GameDataManagerTest, LoadsTheStoredKeys) {
    // Written before Start, because the manager loads the keys while the scene is being built and
    // started.
    Store().SetInt("__FISHLEVELSAVEKEY__", 5);
    Store().SetInt("__SCORESAVEKEY__", 1234);
    Store().SetInt("__REWARDEDKEYKEY__", 2);
    Store().SetInt("__VIBRATIONKEY__", 0);
    Start();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 5);
    EXPECT_EQ(GameDataManager::Score(), 1234);
    EXPECT_EQ(GameDataManager::KeyCount(), 2);
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    // The order has only two levels, yet index 5 is kept as stored and not wrapped or cut.
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 5);
    // The session's total begins at the stored money, not at zero.
    EXPECT_EQ(LevelManager::Session().Score(), 1234);
}

TEST_F(GameDataManagerTest, BadStoredValuesAreReportedAndReplaced) {
    // Three ways to be wrong: text in place of an integer, a negative level and a float. Each
    // falls back to its own default, which is 1 for vibration and 0 for the other two.
    Store().SetString("__SCORESAVEKEY__", "lots");
    Store().SetInt("__FISHLEVELSAVEKEY__", -4);
    Store().SetFloat("__VIBRATIONKEY__", 0.0f);
    // Capturing has to begin before Start, since the warnings come while the values are loaded.
    Engine::LogCapture log(Ctx().GetLog());
    Start();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Stored \"__SCORESAVEKEY__\" is not an integer; using 0"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Stored \"__FISHLEVELSAVEKEY__\" = -4 is negative; using 0"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Stored \"__VIBRATIONKEY__\" is not an integer; using 1"));
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(Store().GetStoredInt("__SCORESAVEKEY__"), 0ll) << "the bad value is not kept";
    // The default has been written over the bad value, so the next start finds a good one.
    EXPECT_EQ(Store().GetStoredInt("__FISHLEVELSAVEKEY__"), 0ll);
}

TEST_F(GameDataManagerTest, SessionScoreIsHeldUntilCompletionThenAdded) {
    Start();
    LevelManager::Scored.Raise(30);
    EXPECT_EQ(GameDataManager::Score(), 0);
    // The fallback of -1 tells a key that is absent from one that holds 0.
    EXPECT_EQ(Store().GetInt("__SCORESAVEKEY__", -1), -1) << "nothing stored before completion";
    LevelManager::LevelSessionCompleted.Raise(true);
    EXPECT_EQ(GameDataManager::Score(), 30);
    EXPECT_EQ(Store().GetInt("__SCORESAVEKEY__"), 30);
    // Completion stores the money and moves the level from 0 to 1.
    EXPECT_EQ(Store().GetInt("__FISHLEVELSAVEKEY__"), 1);
    EXPECT_EQ(GameData->CurrentSessionScore(), 0);
}

TEST_F(GameDataManagerTest, OutcomeDoesNotMatterAndPlusMinusCancels) {
    Start();
    for (bool success : {false, true}) {
        SCOPED_TRACE(success);
        const int before = GameDataManager::Score();
        const int level = LevelManager::Session().CurrentLevelIndex();
        LevelManager::Scored.Raise(10);
        LevelManager::Scored.Raise(-10);
        LevelManager::Scored.Raise(20);
        // 10 - 10 + 20 leaves 20, and the money is added and the level advanced for a lost level
        // just as for a won one.
        LevelManager::LevelSessionCompleted.Raise(success);
        EXPECT_EQ(GameDataManager::Score(), before + 20);
        EXPECT_EQ(GameDataManager::CurrentLevel(), level + 1);
        // Begins a new session, so the second pass does not complete the same one again.
        Level->LoadNextLevel();
    }
}

TEST_F(GameDataManagerTest, RestartDropsTheUnsavedSessionScore) {
    Start();
    LevelManager::Scored.Raise(50);
    Managers::ExternalEvents::RestartLevelClicked.Raise();
    // The 50 went with the restart, so this completion has nothing to add.
    LevelManager::LevelSessionCompleted.Raise(true);
    EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(GameDataManagerTest, DirectRewardsAreStoredAtOnceAndAnnounced) {
    Start();
    std::vector<int> announced;
    auto sub = GameDataManager::RealScoreUpdated.Subscribe([&](int amount) { announced.push_back(amount); });
    // Session money: it shows in the session's total below but is neither stored nor announced
    // yet.
    Level->OnMiniGameScored(10);
    Managers::ExternalEvents::ChestOpened.Raise(300, true);
    Managers::ExternalEvents::MoneyBubbleRewardedWatched.Raise(500);
    GameDataManager::OnMergeGemsMoneyChanged(-100);
    // 300 + 500 - 100 = 700; the session's total is 710 with the 10 still waiting.
    EXPECT_EQ(Store().GetInt("__SCORESAVEKEY__"), 700) << "stored before the level completes; the session's 10 is not";
    EXPECT_EQ(announced, (std::vector<int>{300, 500, -100}));
    EXPECT_EQ(LevelManager::Session().Score(), 710) << "the session total follows the direct rewards";
    EXPECT_EQ(Store().GetInt("__FISHLEVELSAVEKEY__", -1), -1) << "the level is not advanced by rewards";
}

// The store file is held by another program, so every save fails (as on a
// full disk): nothing may be traced as saved, the failure is told once, and
// the first save that works again stores everything played meanwhile.
TEST_F(GameDataManagerTest, AFailedSaveIsNeverTracedAsSavedAndIsToldOncePerKind) {
    const Testing::ScratchFolder scratch("ma-gamedata-fail");
    const std::filesystem::path dir = scratch / "data";
    // Puts the store in a real file, which a second connection can lock. It has to come before
    // Start, which builds the scene on this context.
    UseContext({.DataDir = dir});
    Start();
    // No waiting for the lock, so each save fails at once and the test stays quick.
    Store().SetBusyTimeout(std::chrono::milliseconds(0));
    sqlite3* shell = nullptr;
    ASSERT_EQ(sqlite3_open((dir / Engine::Context::StoreFileName).c_str(), &shell), SQLITE_OK);
    // Takes the write lock and holds it until the ROLLBACK below, so every save in between is
    // refused.
    ASSERT_EQ(sqlite3_exec(shell, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    Engine::LogCapture log(Ctx().GetLog());
    for (int level = 0; level < 3; ++level) {
        LevelManager::Scored.Raise(30);
        LevelManager::LevelSessionCompleted.Raise(true);
    }
    Managers::ExternalEvents::MoneyBubbleRewardedWatched.Raise(500);
    Managers::ExternalEvents::BubblePopped.Raise();
    EXPECT_EQ(Count("ProgressSaved"), 0);
    EXPECT_EQ(Count("StoreWriteFailed"), 1);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1) << "one line for one kind of failure";
    // Completing a level does not raise this event; the one line comes from the bubble reward.
    ASSERT_EQ(Ctx().Trace().RecordedOf("RealScoreUpdated").size(), 1u);
    // The fallback is true, so a line with no "saved" field fails the check too.
    EXPECT_EQ(Ctx().Trace().RecordedOf("RealScoreUpdated").back().value("saved", true), false);
    EXPECT_EQ(Ctx().Trace().RecordedOf("KeyCountUpdated").back().value("saved", true), false);
    // Three levels of 30 and the reward of 500 make 590, though none of it has been stored.
    EXPECT_EQ(GameDataManager::Score(), 590) << "play goes on with the money in memory";

    ASSERT_EQ(sqlite3_exec(shell, "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(shell);
    // This completion adds 10 and stores the whole total of 600, not just its own share, so the
    // money from the failed saves reaches the file.
    LevelManager::Scored.Raise(10);
    LevelManager::LevelSessionCompleted.Raise(true);
    ASSERT_EQ(Count("ProgressSaved"), 1);
    const Engine::Json saved = Ctx().Trace().RecordedOf("ProgressSaved").back();
    EXPECT_EQ(saved.value("money", -1), 600);
    EXPECT_EQ(Store().GetInt("__SCORESAVEKEY__"), 600) << "the trace says what the store holds";
    // A trace line with no level would give -1, which is no valid level, so the comparison would
    // fail.
    EXPECT_EQ(Store().GetInt("__FISHLEVELSAVEKEY__"), saved.value("level", -1));
}

TEST_F(GameDataManagerTest, KeysAndVibrationToggle) {
    Start();
    int keyUpdates = 0;
    auto sub = GameDataManager::KeyCountUpdated.Subscribe([&] { ++keyUpdates; });
    Managers::ExternalEvents::BubblePopped.Raise();
    Managers::ExternalEvents::BubblePopped.Raise();
    EXPECT_EQ(Store().GetInt("__REWARDEDKEYKEY__"), 2);
    // Opening the rewarded game uses up the held keys. It is also announced, which makes three
    // updates with the two bubbles.
    Managers::ExternalEvents::RewardedGameOpening.Raise();
    EXPECT_EQ(Store().GetInt("__REWARDEDKEYKEY__"), 0);
    EXPECT_EQ(keyUpdates, 3);

    Managers::ExternalEvents::VibrationButtonClicked.Raise();
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    // The switch is stored at once, without waiting for a level to complete.
    EXPECT_EQ(Store().GetInt("__VIBRATIONKEY__"), 0);
    Managers::ExternalEvents::VibrationButtonClicked.Raise();
    EXPECT_EQ(Store().GetInt("__VIBRATIONKEY__"), 1);
}

TEST_F(GameDataManagerTest, MoneyTotalStopsAtTheIntegerLimit) {
    Store().SetInt("__SCORESAVEKEY__", INT_MAX - 5);
    Start();
    Engine::LogCapture log(Ctx().GetLog());
    LevelManager::Scored.Raise(10);
    LevelManager::LevelSessionCompleted.Raise(true);
    // INT_MAX - 5 + 10 would overflow an int, so 5 of the 10 are added and the rest is dropped
    // with a warning.
    EXPECT_EQ(GameDataManager::Score(), INT_MAX);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "The money total reached its limit; the excess is dropped"));
}

TEST_F(GameDataManagerTest, MoneyTotalNeverGoesBelowZero) {
    Store().SetInt("__SCORESAVEKEY__", 40);
    Start();
    LevelManager::Scored.Raise(-60);
    LevelManager::LevelSessionCompleted.Raise(false);
    // 40 - 60 would be -20; the total stops at 0 and that 0 is stored.
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(Store().GetInt("__SCORESAVEKEY__"), 0);
    // The direct path has the same floor as level completion.
    Managers::GameDataManager::OnMergeGemsMoneyChanged(-5);
    EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(GameDataManagerTest, ChestMoneyOwedAtACrashIsPaidOnceAtTheNextStartWithinTheLimits) {
    // A crash left a chest opening (its money owed) and two room keys.
    Store().SetInt("__SCORESAVEKEY__", INT_MAX - 50);
    Store().SetInt("__CHESTROOMPAYOUT__", 30);
    Store().SetInt("__CHESTROOMKEYS__", 2);
    // Begins before Start, because the owed money is paid, and the warning logged, during
    // start-up.
    Engine::LogCapture log(Ctx().GetLog());
    Start();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, GameDataManager::InterruptedPayoutMessage));
    // INT_MAX - 50 + 30 = INT_MAX - 20, still under the limit.
    EXPECT_EQ(GameDataManager::Score(), INT_MAX - 20);
    EXPECT_EQ(Store().GetInt("__SCORESAVEKEY__"), INT_MAX - 20);
    EXPECT_EQ(Store().GetInt("__CHESTROOMPAYOUT__", -1), 0) << "paid once, never again";
    EXPECT_EQ(GameDataManager::ChestRoomKeys(), 2);
    EXPECT_TRUE(GameDataManager::HasChestRoomToFinish());

    std::vector<int> announced;
    // Subscribed after start-up, so the 30 already paid is not in the list.
    auto sub = GameDataManager::RealScoreUpdated.Subscribe([&](int amount) { announced.push_back(amount); });
    // A key chest: its key and its owed money in one write, paid on "Opened".
    GameDataManager::OnChestCommitted(100, true);
    // The key is spent and the debt noted before the chest opens. If the game stops in between,
    // the next start finds the debt and pays it.
    EXPECT_EQ(Store().GetInt("__CHESTROOMKEYS__"), 1);
    EXPECT_EQ(Store().GetInt("__CHESTROOMPAYOUT__"), 100);
    // Settles the debt and pays the money. Only 20 fit under the limit, so 20 is what gets
    // announced.
    Managers::ExternalEvents::ChestOpened.Raise(100, false);
    EXPECT_EQ(Store().GetInt("__CHESTROOMPAYOUT__"), 0);
    EXPECT_EQ(GameDataManager::Score(), INT_MAX) << "held at the limit";
    // A negative amount pays nothing.
    Managers::ExternalEvents::ChestOpened.Raise(-40, false);
    EXPECT_EQ(GameDataManager::Score(), INT_MAX);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, GameDataManager::NegativeChestMessage));
    EXPECT_EQ(announced, (std::vector<int>{20, 0})) << "the change that was stored, not the one asked";
    // Leaving the room gives up the one key that is left, so there is no room to finish at the
    // next start.
    GameDataManager::OnChestRoomClosed();
    EXPECT_EQ(Store().GetInt("__CHESTROOMKEYS__"), 0);
    EXPECT_FALSE(GameDataManager::HasChestRoomToFinish());
}

TEST_F(GameDataManagerTest, AKeyIsStoredTogetherWithTheLevelItCameFrom) {
    Start();
    Level->LoadNextLevel();
    Managers::ExternalEvents::BubblePopped.Raise();
    EXPECT_EQ(Store().GetInt("__REWARDEDKEYKEY__"), 1);
    // The fallback of -1 keeps a missing entry apart from a level that was stored.
    EXPECT_EQ(Store().GetInt("__LASTKEYCOLLECTEDLEVEL__", -1), 1);
    Managers::ExternalEvents::BubblePopped.Raise();
    Managers::ExternalEvents::BubblePopped.Raise();
    // The three held keys move to the chest room and the held count returns to 0.
    Managers::ExternalEvents::RewardedGameOpening.Raise();
    EXPECT_EQ(Store().GetInt("__REWARDEDKEYKEY__"), 0);
    EXPECT_EQ(Store().GetInt("__CHESTROOMKEYS__"), 3) << "the held keys became the room's";
}

} // namespace
