/*
 * Plays the money run in a headless scene and checks steering, picking, winning, dying, level
 * wrapping and the bots. Start builds the template inactive, optionally swaps in a hand-made
 * level, subscribes to the game's events and only then activates it; those events fill Scores,
 * Results and Starts, which the tests read. Fingers are simulated frame by frame, and a run sets
 * off only after a touch, so the tests without a bot must drag first, if only by zero pixels.
 * Table tests call Restart before each Start.
 */
#include "HeadlessFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameHooks.h"
#include "engine/animation/Animator.h"
#include "game/minigames/money_run/InputArea.h"
#include "game/minigames/money_run/MoneyRunLevels.h"
#include "game/minigames/money_run/MoneyRunMiniGame.h"
#include "game/minigames/money_run/MoneyRunMiniGameController.h"
#include "game/minigames/money_run/MoneyRunTemplate.h"
#include "game/minigames/money_run/ObjectToPickTrigger.h"
#include "game/minigames/money_run/ShredderTrigger.h"
#include "game/minigames/money_run/PlayerCharacter.h"

#include <algorithm>
#include <numeric>

namespace {

using namespace GameMechBehaviours::MiniGames::MoneyRun;
using GameMechBehaviours::MiniGames::CatalogOptions;
using Engine::GameObject;

// A straight run: three bundles on the middle line, then (when asked) a
// shredder across it.
MoneyRunLevel StraightRun(bool shredder) {
    // With 30 points a bundle, a full pick-up is worth 90.
    MoneyRunLevel level{.Length = 30.0f, .Speed = 5.0f, .MoneyItems = {{0.0f, 5.0f}, {0.0f, 6.5f}, {0.0f, 8.0f}}};
    if (shredder) {
        // The first shredder stands behind the last bundle, so all three are on the runner's back
        // when it dies. The second, off to the side at 1.8, is there for the death test, which
        // moves the dead runner onto it.
        level.Shredders = {{.X = 0.0f, .Z = 12.0f, .Width = 1.6f}, {.X = 1.8f, .Z = 16.0f, .Width = 0.6f}};
    }
    return level;
}

// The run alone in a headless scene, drags going through the real pointer
// routing onto its drag area.
class MoneyRunMiniGameTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        // Traced counts recorded events, so recording has to be on before a run begins.
        Ctx().Trace().SetRecording(true);
    }
    void TearDown() override {
        // The subscriptions go first, because their callbacks capture this fixture and belong to a
        // game in the scene. The hooks are reset through a static call, so what a test leaves in
        // them does not reach the next one.
        _subscriptions.clear();
        Managers::GameHooks::Reset();
        HeadlessFixture::TearDown();
    }
    // A fresh scene for the next case of a table.
    void Restart() {
        // Game, Controller and Runner are not cleared here: they keep pointing at the previous
        // run's objects until the next Start, so nothing may read them in between.
        _subscriptions.clear();
        Scores.clear();
        Results.clear();
        Starts = 0;
        SetUp();
    }

    // Instantiates the template; `level`, when given, replaces the authored runs.
    void Start(int levelIndex, std::optional<MoneyRunLevel> level = std::nullopt, CatalogOptions options = {}) {
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        GameObject& root = scene.Instantiate(MakePrefab(options).Template);
        // Switched off before the build ends, so that the run comes to life through
        // ActivateMiniGame and not on its own.
        root.SetActive(false);
        scene.EndBuild();
        Game = root.GetComponent<MoneyRunMiniGame>();
        ASSERT_NE(Game, nullptr);
        Controller = Game->controller;
        Runner = Controller->playerCharacter;
        if (level) {
            // This must happen before activation, which builds the track from the list. The list
            // then holds a single run, so index 0 plays it.
            Controller->levels = {*level};
        }
        // Subscribing before activation matters: Started is raised early enough that a test can
        // expect Starts to be 1 as soon as this helper returns.
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        _subscriptions.push_back(Game->Started.Subscribe([this] { ++Starts; }));
        Game->ActivateMiniGame(levelIndex);
        StepFrames(1);
    }

    Engine::Vec2 Centre() { return Ctx().ScreenSize() * 0.5f; }
    // Puts a finger down in the middle and slides it by dx pixels.
    void Drag(float dx) {
        // Press, move and release each get a frame of their own, so the routing sees them as
        // separate steps. Drag(0) is a touch that starts the run without steering.
        Press(Centre());
        StepFrames(1);
        Move(Centre() + Engine::Vec2(dx, 0.0f));
        StepFrames(1);
        Release(Centre() + Engine::Vec2(dx, 0.0f));
        StepFrames(1);
    }
    Engine::Vec3 At() const { return Runner->GetTransform().Position(); }
    int Total() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }
    int Traced(const char* event) { return static_cast<int>(Ctx().Trace().RecordedOf(event).size()); }
    // A picked bundle is moved from the track to the stack anchor, so the runner's children are
    // searched as well as the controller's. Passing true brings in inactive objects too, since
    // bundles are hidden while the runner is dead.
    std::vector<ObjectToPickTrigger*> Items() {
        std::vector<ObjectToPickTrigger*> items;
        for (auto* item : Controller->Owner().GetComponentsInChildren<ObjectToPickTrigger>(true)) {
            items.push_back(item);
        }
        for (auto* item : Runner->Owner().GetComponentsInChildren<ObjectToPickTrigger>(true)) {
            items.push_back(item);
        }
        return items;
    }
    GameObject* StackAnchor() { return Runner->pickedObjectsStartTrans; }

    MoneyRunMiniGame* Game = nullptr;
    MoneyRunMiniGameController* Controller = nullptr;
    PlayerCharacter* Runner = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;
    int Starts = 0;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(MoneyRunMiniGameTest, TheRunnerSetsOffOnceADragHasBegunAndTheStartDelayHasPassed) {
    // A run needs both the touch and the elapsed delay, so the later of the two decides. DragAt
    // and EarliestStart are in seconds since the start.
    const struct Case {
        const char* Name;
        double DragAt;
        double EarliestStart;
    } cases[] = {
        {"drag at once: waits out the delay", 0.1, MoneyRunMiniGameController::StartDelay},
        {"drag late: runs at the drag", 3.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Start(0, StraightRun(false));
        EXPECT_EQ(Starts, 1);
        StepSeconds(c.DragAt);
        // Without a finger the runner stays put, even after three seconds in the late case.
        EXPECT_EQ(At().z, 0.0f);
        EXPECT_FALSE(Controller->IsRunning());
        const float before = At().x;
        Drag(27.0f);
        // Steering works from the start, before the run.
        EXPECT_NEAR(At().x - before, Runner->directionSpeed * 27.0f / static_cast<float>(Ctx().ScreenWidth()), 1e-4f);
        ASSERT_TRUE(StepUntil([this] { return Controller->IsRunning(); }, 600));
        // The small tolerance absorbs rounding in the summed frame times. The upper bound leaves
        // 0.2 seconds for the frames spent dragging: a touch at 3.0 must start the run between 3.0
        // and 3.2.
        EXPECT_GE(GetTime().TimeSinceStart() + 1e-6, c.EarliestStart);
        EXPECT_LE(GetTime().TimeSinceStart(), std::max(c.EarliestStart, c.DragAt) + 0.2);
        const float z = At().z;
        StepSeconds(1.0);
        // At speed 5, one second must cover between 4.8 and 5.2 units.
        EXPECT_NEAR(At().z - z, Controller->levels[0].Speed, 0.2f);
        EXPECT_TRUE(Runner->characterAnimator->IsInState("Run"));
    }
}

TEST_F(MoneyRunMiniGameTest, SteeringFollowsTheFingerWhateverTheFrameRateAndStopsAtTheEdges) {
    for (double frame : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
        SCOPED_TRACE(frame);
        Restart();
        Start(0, StraightRun(false));
        Press(Centre());
        // The press gets its own frame, so the first move is measured from the centre.
        Ctx().RunFrame(frame);
        // Ten moves of 10 pixels add up to 100, so the expected shift holds no frame time. If
        // steering were scaled by the frame's length, the three rates would end at different
        // places.
        for (int i = 1; i <= 10; ++i) {
            Move(Centre() + Engine::Vec2(10.0f * static_cast<float>(i), 0.0f));
            Ctx().RunFrame(frame);
        }
        EXPECT_NEAR(At().x, Runner->directionSpeed * 100.0f / static_cast<float>(Ctx().ScreenWidth()), 1e-4f);
        // Far beyond the track on purpose, to reach the clamp on one side and then the other.
        Move(Centre() + Engine::Vec2(5000.0f, 0.0f));
        Ctx().RunFrame(frame);
        EXPECT_FLOAT_EQ(At().x, Runner->xClampBorder);
        Move(Centre() + Engine::Vec2(-5000.0f, 0.0f));
        Ctx().RunFrame(frame);
        EXPECT_FLOAT_EQ(At().x, -Runner->xClampBorder);
        EXPECT_EQ(At().y, 0.0f);
    }
}

TEST_F(MoneyRunMiniGameTest, PicksScoreAndPileUpOnTheBackThenTheFinishWinsOnce) {
    Start(0, StraightRun(false));
    Drag(0.0f);
    ASSERT_TRUE(StepUntil([this] { return Scores.size() == 3; }, 600));
    EXPECT_EQ(Scores, (std::vector<int>{30, 30, 30}));
    ASSERT_EQ(Runner->pickedObjects.size(), 3u);
    StepFrames(1); // the last pick settles on the stack
    for (std::size_t k = 0; k < Runner->pickedObjects.size(); ++k) {
        SCOPED_TRACE(k);
        const GameObject& item = Runner->pickedObjects[k]->Owner();
        EXPECT_EQ(item.Parent(), StackAnchor());
        // The first bundle sits one bundle height above the anchor, and the third sits three
        // heights above it.
        EXPECT_NEAR(item.GetTransform().LocalPosition().y, Runner->pickedObjectSize.y * static_cast<float>(k + 1), 1e-5f);
    }
    ASSERT_TRUE(StepUntil([this] { return Controller->IsWon(); }, 600));
    EXPECT_EQ(Runner->speed, 0.0f);
    // The speed drops in the same frame as the win, but the animator needs another one to reach
    // Idle.
    StepFrames(1);
    EXPECT_TRUE(Runner->characterAnimator->IsInState("Idle"));
    EXPECT_TRUE(Results.empty()) << "the win waits a moment";
    StepSeconds(MoneyRunMiniGameController::WinDelay + 0.05);
    EXPECT_EQ(Results, std::vector<bool>{true});
    // Waiting on shows that the win is reported once and that no late score arrives.
    StepSeconds(2.0);
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_EQ(Total(), 90);
}

TEST_F(MoneyRunMiniGameTest, ContactsAreTheTrackTriggerCollidersTheRunnerEnters) {
    Start(0, StraightRun(false));
    // Two more bundles put on the track after it was built: one with its
    // trigger, one whose collider is off. Only the first is picked.
    const auto addItem = [this](float z, bool colliderOn) -> ObjectToPickTrigger& {
        // Parented to the level object like a bundle that belongs to the track, and placed on the
        // middle line, where a runner that does not steer must pass.
        GameObject& item = GetScene().CreateObject("AddedMoney", Controller->CurrentLevelObject());
        item.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.02f, z));
        auto& box = item.AddComponent<Engine::BoxCollider>();
        box.SetSize(Engine::Vec3(0.7f, 1.0f, 0.7f));
        box.SetIsTrigger(true);
        box.SetEnabled(colliderOn);
        return item.AddComponent<ObjectToPickTrigger>();
    };
    // At 3.5 it lies before the first authored bundle at 5, so it must be the first on the stack.
    // The one at 9.5 is also on the runner's path, so only its disabled collider can keep it from
    // being picked.
    ObjectToPickTrigger& added = addItem(3.5f, true);
    ObjectToPickTrigger& off = addItem(9.5f, false);
    Drag(0.0f);
    ASSERT_TRUE(StepUntil([this] { return Controller->IsWon(); }, 900));
    EXPECT_EQ(Scores, (std::vector<int>{30, 30, 30, 30}));
    EXPECT_EQ(Runner->pickedObjects.front(), &added);
    EXPECT_EQ(std::find(Runner->pickedObjects.begin(), Runner->pickedObjects.end(), &off), Runner->pickedObjects.end());
    EXPECT_FALSE(added.GetComponent<Engine::BoxCollider>()->Enabled()) << "a picked bundle touches nothing more";
}

TEST_F(MoneyRunMiniGameTest, AShredderPutsThePicksBackOnTheTrackAndWithNoPopupTheLevelFails) {
    Start(0, StraightRun(true));
    // Places are noted before the run, because picking moves the bundles to the runner's back and
    // the death must undo that.
    std::vector<std::pair<ObjectToPickTrigger*, Engine::Vec3>> track;
    for (ObjectToPickTrigger* item : Items()) {
        track.emplace_back(item, item->GetTransform().Position());
    }
    ASSERT_EQ(track.size(), 3u);
    GameObject* trackParent = track[0].first->Owner().Parent();
    Drag(0.0f);
    // Death has two stages. At once the runner stops, its model gives way to the particles and the
    // bundles return to the track, still hidden; after DeathDelay the bundles show again, the
    // stack is empty and the result arrives.
    ASSERT_TRUE(StepUntil([this] { return Runner->isDead; }, 600));
    EXPECT_EQ(Total(), 90);
    EXPECT_EQ(Runner->speed, 0.0f);
    EXPECT_FALSE(Runner->characterModel->ActiveSelf());
    EXPECT_TRUE(Runner->dieParticle->ActiveSelf());
    for (const auto& [item, position] : track) {
        EXPECT_EQ(item->Owner().Parent(), trackParent);
        EXPECT_FALSE(item->Owner().ActiveSelf()) << "hidden while the runner is in pieces";
        EXPECT_NEAR(item->GetTransform().Position().z, position.z, 1e-4f);
    }
    // Dead runners neither steer nor die twice.
    const float x = At().x;
    Drag(100.0f);
    EXPECT_EQ(At().x, x);
    // Puts the dead runner right on the second shredder; two frames give the contact time to
    // register, and the count of deaths must stay at one.
    Runner->GetTransform().SetPosition(Engine::Vec3(1.8f, 0.0f, 16.0f));
    StepFrames(2);
    EXPECT_EQ(Traced("MoneyRunDied"), 1);

    StepSeconds(PlayerCharacter::DeathDelay);
    EXPECT_FALSE(Runner->dieParticle->ActiveSelf());
    EXPECT_TRUE(Runner->pickedObjects.empty());
    for (const auto& [item, position] : track) {
        EXPECT_TRUE(item->Owner().ActiveSelf()) << "back on the track";
    }
    EXPECT_EQ(Results, std::vector<bool>{false}) << "no screens: the second chance is declined";
    StepSeconds(2.0);
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_EQ(Total(), 90) << "points gained before the death stay";
}

TEST_F(MoneyRunMiniGameTest, AnIndexPastTheAuthoredRunsPlaysAWrappedOne) {
    auto levels = MoneyRunLevels::Load(MoneyRunLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const int count = static_cast<int>(levels.Value().size());
    // With ten authored runs, index 12 wraps to run 2. No level is passed in, so the authored list
    // stays in place.
    Start(count + 2);
    EXPECT_EQ(Controller->PlayedLevel(), 2);
    EXPECT_EQ(Items().size(), levels.Value()[2].MoneyItems.size());
    EXPECT_EQ(Controller->Owner().GetComponentsInChildren<ShredderTrigger>(true).size(),
              levels.Value()[2].Shredders.size());
}

TEST_F(MoneyRunMiniGameTest, TheBotWinsEveryAuthoredRunByDraggingAndCanLose) {
    auto levels = MoneyRunLevels::Load(MoneyRunLevels::DefaultFile());
    ASSERT_TRUE(levels);
    for (int i = 0; i < static_cast<int>(levels.Value().size()); ++i) {
        SCOPED_TRACE(i);
        Restart();
        // The bot does the dragging here, so the test only waits for a result, for up to 3600
        // frames.
        Start(i, std::nullopt, {.Bots = CatalogOptions::Autoplay::Win});
        ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 60 * 60));
        EXPECT_EQ(Results, std::vector<bool>{true});
        // The winning bot may not die even once. The score floor below is worked out in whole
        // numbers: with 7 bundles it is 30 * 7 / 2 = 105, so four picks, worth 120, are needed.
        EXPECT_EQ(Traced("MoneyRunDied"), 0);
        // It picks up at least half the bundles on the way.
        EXPECT_GE(Total(), 30 * static_cast<int>(levels.Value()[static_cast<std::size_t>(i)].MoneyItems.size()) / 2);
    }
    Restart();
    // The losing bot must die exactly once, since with no screens the first death already ends the
    // level.
    Start(3, std::nullopt, {.Bots = CatalogOptions::Autoplay::Fail});
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 60 * 60));
    EXPECT_EQ(Results, std::vector<bool>{false});
    EXPECT_EQ(Traced("MoneyRunDied"), 1);
}

} // namespace
