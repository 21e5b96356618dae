/*
 * Runs the mini-game manager through whole sessions: the fixture gets a level order, mini-game
 * definitions and templates, a completed fetch starts the first level, and a test mini-game is
 * made from the template of its kind. The tests act on that instance or raise the panel's click
 * events. They read the outcome from the manager's static events, the session's score, the
 * snapshot and transition cameras, and the counted level events. Finishing takes time, so those
 * tests step the clock past the freeze before they look for a result.
 */
#include "../../GameSceneFixture.h"
#include "../../TestMiniGame.h"

#include "game/core/ExternalEvents.h"
#include "game/minigames/framework/KeysCheck.h"

namespace {

using Managers::LevelManager;
using Managers::MiniGameSystemManager;
using Testing::TestMiniGame;

class MiniGameSystemManagerTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Both are static, so without this the calls of one test would show up in the next. No
        // level here has the index -1, so a 3 or 4 seen later was surely passed in by an
        // activation.
        TestMiniGame::Calls.clear();
        TestMiniGame::LastLevelIndex = -1;
    }
    // Both levels are of one kind but carry different indexes, 3 and 4, so the index alone tells
    // which session is running. The template of another kind stands first in the list, so taking
    // the first template instead of the matching one would be caught. The tests expect a current
    // game as soon as this returns, with no frame stepped.
    void Start(TestMiniGame::Flags flags = {}) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Ma, LevelIDs::Mb});
        Assemble({MiniGame(LevelIDs::Ma, MiniGameTypes::FindTheOdd, 3), MiniGame(LevelIDs::Mb, MiniGameTypes::FindTheOdd, 4)},
                 10, {Testing::TestPrefab(MiniGameTypes::MoneySorting), Testing::TestPrefab(MiniGameTypes::FindTheOdd, flags)});
        CompleteFetch();
    }
    // Null means either that no game is current or that the current one is not a TestMiniGame.
    static TestMiniGame* Current() { return dynamic_cast<TestMiniGame*>(MiniGameSystemManager::CurrentMiniGameManager()); }
};

TEST_F(MiniGameSystemManagerTest, InstantiatesTheSessionsKindAndActivatesItWithItsIndex) {
    Start();
    TestMiniGame* game = Current();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameType(), MiniGameTypes::FindTheOdd);
    EXPECT_EQ(TestMiniGame::LastLevelIndex, 3);
    EXPECT_EQ(game->Owner().Parent(), &Host->Owner());
    // The whole list is compared, so a second awake or a second activation fails here too.
    EXPECT_EQ(TestMiniGame::Calls, (std::vector<std::string>{"before:inactive", "awake", "after:active"}))
        << "created inactive, woken by its activation";
    EXPECT_EQ(Count("LevelSessionStarted"), 1) << "StartMiniGame made the level start";
}

TEST_F(MiniGameSystemManagerTest, ScoresAreRelayedToTheSession) {
    Start();
    std::vector<int> relayed;
    // The relay passes on each gain as it came, so the second entry is -5 and not the total. The
    // session does the adding: 15 - 5 = 10.
    auto sub = MiniGameSystemManager::MiniGameScored.Subscribe([&](int s) { relayed.push_back(s); });
    Current()->GainScore(15);
    Current()->GainScore(-5);
    EXPECT_EQ(relayed, (std::vector<int>{15, -5}));
    EXPECT_EQ(LevelManager::Session().Score(), 10);
}

TEST_F(MiniGameSystemManagerTest, FinishFreezesHalfASecondThenDestroysAndReports) {
    Start();
    TestMiniGame* game = Current();
    // The game pointer dangles once the object is destroyed. The handle can still be asked, and
    // turns false when its object is gone.
    const Engine::Handle<Engine::GameObject> object = game->Owner().GetHandle();
    std::vector<std::pair<MiniGameTypes, bool>> finished;
    auto sub = MiniGameSystemManager::MiniGameFinished.Subscribe(
        [&](MiniGameTypes kind, bool success) { finished.emplace_back(kind, success); });
    game->FinishMiniGame(true);
    EXPECT_TRUE(SnapshotCamera->Enabled()) << "the snapshot camera renders the last frames";
    // 0.4 s stops short of the half second and the next 0.2 s carries the clock to 0.6 s, so
    // neither check hangs on the exact frame.
    StepSeconds(0.4);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(object);
    StepSeconds(0.2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(MiniGameTypes::FindTheOdd, true));
    EXPECT_FALSE(object) << "destroyed at the end of the frame";
    EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
    EXPECT_FALSE(SnapshotCamera->Enabled());
    EXPECT_TRUE(TransitionCamera->Owner().ActiveSelf()) << "the frozen picture shows";
    // Starting the game has already logged three calls, so stepping back two from the end stays
    // inside the list.
    EXPECT_EQ((std::vector<std::string>(TestMiniGame::Calls.end() - 2, TestMiniGame::Calls.end())),
              (std::vector<std::string>{"deactivating", "deactivated"}));
    EXPECT_EQ(Count("LevelSessionCompleted"), 1);

    ASSERT_EQ(Screens.Popups.size(), 1u);
    Managers::ExternalEvents::NextLevelClicked.Raise();
    EXPECT_FALSE(TransitionCamera->Owner().ActiveSelf()) << "the next session hides the picture";
    EXPECT_EQ(TestMiniGame::LastLevelIndex, 4);
}

TEST_F(MiniGameSystemManagerTest, PanelRestartDisposesAtOnceWithoutFinishing) {
    Start();
    const Engine::Handle<Engine::GameObject> first = Current()->Owner().GetHandle();
    int finished = 0;
    auto sub = MiniGameSystemManager::MiniGameFinished.Subscribe([&](MiniGameTypes, bool) { ++finished; });
    Managers::ExternalEvents::RestartLevelClicked.Raise();
    // The frame lets the old object's destruction go through before its handle is tested.
    StepFrames(1);
    EXPECT_FALSE(first);
    ASSERT_NE(Current(), nullptr) << "the reload made a new instance";
    // Handles are compared and not addresses, because a new object may be given the memory of the
    // old one.
    EXPECT_NE(Current()->Owner().GetHandle(), first);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Count("LevelSessionCompleted"), 0);
}

TEST_F(MiniGameSystemManagerTest, OwnRestartSystemSurvivesLevelRestarted) {
    Start({.HideRestart = true, .OwnRestart = true});
    TestMiniGame* game = Current();
    int ownRestarts = 0;
    auto sub = MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Subscribe([&] { ++ownRestarts; });
    game->RestartMiniGame();
    StepFrames(1);
    EXPECT_EQ(ownRestarts, 1);
    // The same pointer a frame later shows that the restart was only announced, while a panel
    // restart replaces the instance.
    EXPECT_EQ(Current(), game);
}

TEST_F(MiniGameSystemManagerTest, HideRestartEventsComeInPairs) {
    int started = 0;
    int finishedHidden = 0;
    // Subscribed ahead of Start, because the started event is raised while Start runs.
    auto a = MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Subscribe([&] { ++started; });
    auto b = MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe([&] { ++finishedHidden; });
    Start({.HideRestart = true});
    EXPECT_EQ(started, 1);
    Current()->FinishMiniGame(false);
    StepSeconds(0.6);
    EXPECT_EQ(finishedHidden, 1);
}

TEST_F(MiniGameSystemManagerTest, SuccessWaitsForTheKeysCheck) {
    std::function<void()> chestRoomClosed;
    // The handler keeps the continuation and does not call it, which holds the success back until
    // the test chooses to go on.
    Managers::KeysCheck::SetHandler([&](std::function<void()> continuation) { chestRoomClosed = std::move(continuation); });
    Start();
    Current()->FinishMiniGame(true);
    // Twice the half-second freeze: without the wait for the handler, the game would be gone by
    // now.
    StepSeconds(1.0);
    EXPECT_NE(Current(), nullptr) << "nothing is torn down while the chest room is open";
    ASSERT_TRUE(chestRoomClosed);
    chestRoomClosed();
    StepSeconds(0.6);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Count("LevelSessionCompleted"), 1);
}

TEST_F(MiniGameSystemManagerTest, FrozenPictureLeavesTheUILayerOut) {
    Start();
    // Every layer is switched on first, UI included. Otherwise the UI check could pass merely
    // because the game's camera never showed that layer.
    Current()->MiniGameCamera()->CullingMask = 0xffffffffu;
    Current()->FinishMiniGame(false);
    EXPECT_FALSE(SnapshotCamera->Sees(Engine::LayerRegistry::UI));
    EXPECT_TRUE(SnapshotCamera->Sees(Engine::LayerRegistry::Default));
}

TEST_F(MiniGameSystemManagerTest, AKindWithoutTemplateIsReported) {
    Managers::GameConfig::SetLevelOrder({LevelIDs::Oa});
    // Capturing starts before the scene is assembled, so an error logged at any point of the start
    // is seen.
    Engine::LogCapture log(Ctx().GetLog());
    Assemble({MiniGame(LevelIDs::Oa, MiniGameTypes::WheelOfFortune, 0)});
    CompleteFetch();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "MiniGameSystemManager: no template for mini-game kind WheelOfFortune"));
    EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
}

} // namespace
