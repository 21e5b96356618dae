/*
 * Exercises the helpers that the mini-games share: random picks, screen-to-plane mapping, pointer
 * relays, the tween wrapper, the scene's coroutine manager, particles and the manipulator tool.
 * Each runs in a headless context whose clock moves only when the test steps it, so waits are
 * checked by stepping to just before and just after their end. Some tests call a component's hooks
 * directly, while the touch area test sends real taps through the physics and pointer systems.
 * Errors are read back through a log capture, which has to exist before the call that logs.
 */
#include "HeadlessFixture.h"

#include "engine/input/CameraRaycaster.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/CollisionDetector.h"
#include "game/minigames/framework/CoroutineManager.h"
#include "game/minigames/framework/Extensions.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/InputPositionUtil.h"
#include "game/minigames/framework/Manipulator.h"
#include "game/minigames/framework/Particles.h"
#include "game/minigames/framework/TemplateMiniGameManager.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <algorithm>
#include <set>

namespace {

using Utilities::Extensions;

class UtilitiesTest : public Testing::HeadlessFixture {};

TEST_F(UtilitiesTest, PickRandomOnAnEmptyListLogsAndGivesTheDefault) {
    Engine::LogCapture log(Ctx().GetLog());
    std::vector<int> empty;
    // Removal is asked for as well, so the call must give up before it touches the empty list. The
    // 0 is the default value of an int.
    EXPECT_EQ(Extensions::PickRandom(empty, true, Ctx().GetRandom(), Ctx().GetLog()), 0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "PickRandom() --> There is no item in the list!"));
}

TEST_F(UtilitiesTest, PickRandomRemovesOnlyWhenAsked) {
    std::vector<int> list{1, 2, 3};
    const int kept = Extensions::PickRandom(list, false, Ctx().GetRandom(), Ctx().GetLog());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(kept >= 1 && kept <= 3);
    const int taken = Extensions::PickRandom(list, true, Ctx().GetRandom(), Ctx().GetLog());
    EXPECT_EQ(list.size(), 2u);
    // The items are all different, so a count of 0 proves that the item removed is the very one
    // handed back.
    EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
}

TEST_F(UtilitiesTest, NoRepeatRunsThroughTheListBeforeRepeating) {
    const std::vector<int> original{7, 8, 9};
    // The caller keeps this list between calls: picks are taken out of it, and it is filled again
    // from the original once it is empty. Three picks use up three items, so each round begins
    // with a refill.
    std::vector<int> temp;
    // Three independent picks would all differ in only 6 of 27 cases, so twenty rounds in a row
    // cannot pass by luck.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) {
            seen.insert(Extensions::PickRandomNoRepeat(original, temp, {}, Ctx().GetRandom(), Ctx().GetLog()));
        }
        EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
    }
    // Emptied so that the next pick has to refill with 8 excluded. That leaves 7 and 9, and two
    // picks must bring both.
    temp.clear();
    std::set<int> refilled;
    for (int i = 0; i < 2; ++i) {
        refilled.insert(Extensions::PickRandomNoRepeat(original, temp, {8}, Ctx().GetRandom(), Ctx().GetLog()));
    }
    EXPECT_EQ(refilled, (std::set<int>{7, 9})) << "the excluded item is left out of the refill";
}

TEST_F(UtilitiesTest, ScreenPointsLandOnTheHorizontalPlane) {
    Engine::GameObject& object = GetScene().CreateObject("Camera");
    object.GetTransform().SetPosition({0.0f, 10.0f, -5.0f});
    object.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    auto& camera = object.AddComponent<Engine::Camera>();
    // A round trip: a known point is projected to the screen and brought back onto the plane at
    // its own height. The height has to match, because the ray through the same pixel meets
    // another plane at another x and z. The camera stands at 10, above all three planes.
    for (const float height : {0.0f, 0.85f, 2.0f}) {
        SCOPED_TRACE(height);
        const Engine::Vec3 world{1.5f, height, 0.5f};
        const Engine::Vec3 screen = camera.WorldToScreenPoint(world);
        const Engine::Vec3 hit =
            Utilities::InputPositionUtil::ScreenToWorldPosition(Engine::Vec2(screen.x, screen.y), camera, height);
        EXPECT_NEAR(hit.x, world.x, 1e-3f);
        EXPECT_NEAR(hit.y, height, 1e-3f);
        EXPECT_NEAR(hit.z, world.z, 1e-3f);
        const Engine::Vec3 wide = Utilities::InputPositionUtil::ScreenToWorldPosition(Engine::Vec3(screen.x, screen.y, 9.0f),
                                                                                     camera, height);
        EXPECT_NEAR(glm::distance(wide, hit), 0.0f, 1e-3f) << "the 3D form ignores z";
    }
}

TEST_F(UtilitiesTest, InputEventHandlerRelaysOnlyWhileEnabled) {
    Engine::GameObject& object = GetScene().CreateObject("Item");
    auto& handler = object.AddComponent<InputControllers::InputEventHandler>();
    int downs = 0;
    int drags = 0;
    int ups = 0;
    auto a = handler.PointerDowned.Subscribe([&](const Engine::PointerEvent&) { ++downs; });
    auto b = handler.PointerDragged.Subscribe([&](const Engine::PointerEvent&) { ++drags; });
    auto c = handler.PointerUpped.Subscribe([&](const Engine::PointerEvent&) { ++ups; });
    const Engine::PointerEvent event;
    // The hooks are called directly, without collider or router, so in the second round only the
    // handler's own enabled state can stop the relay. Six calls are made and three count, one of
    // each kind.
    Engine::ComponentHooks::PointerDown(handler, event);
    Engine::ComponentHooks::PointerDrag(handler, event);
    Engine::ComponentHooks::PointerUp(handler, event);
    handler.SetEnabled(false);
    Engine::ComponentHooks::PointerDown(handler, event);
    Engine::ComponentHooks::PointerDrag(handler, event);
    Engine::ComponentHooks::PointerUp(handler, event);
    EXPECT_EQ(downs + drags + ups, 3);
}

// The screen-wide touch area takes a press anywhere on the screen, before
// the scene's own colliders behind it, at the widest view a kind uses and on
// a window wider than it is tall.
TEST_F(UtilitiesTest, TheScreenWideAreaTakesEveryPressFirst) {
    struct Case {
        const char* Name;
        int Width;
        int Height;
        float FieldOfView;
    };
    const Case cases[] = {
        {"phone, narrow view", 540, 960, 48.0f},
        {"phone, widest view", 540, 960, 64.0f},
        {"landscape window", 960, 540, 64.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new context per row, so no camera, wall or touch area of the last row can take a press
        // in this one.
        MakeContext({});
        Ctx().SetScreenSize(c.Width, c.Height);
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Engine::GameObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, -5.0f));
        cameraObject.AddComponent<Engine::Camera>().FieldOfView = c.FieldOfView;
        cameraObject.AddComponent<Engine::CameraRaycaster>();
        // A wall the camera looks at, itself touchable, filling the view.
        Engine::GameObject& wall = GetScene().CreateObject("Wall");
        wall.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, 0.0f));
        // The wall reaches 20 units each way, while a 64 degree view at a distance of 5 spans only
        // about 3.1 each way along the angle (5 * tan 32). A press that slips past the area would
        // therefore land on the wall and be counted there.
        wall.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(40.0f, 40.0f, 0.1f));
        auto& behind = wall.AddComponent<InputControllers::InputEventHandler>();
        auto& area = InputControllers::InputEventHandler::CoverScreen(cameraObject, "Area");
        EXPECT_EQ(&area.Owner().GetTransform().Parent()->Owner(), &cameraObject) << "it moves with the camera";
        int onArea = 0;
        int onWall = 0;
        auto a = area.PointerDowned.Subscribe([&](const Engine::PointerEvent&) { ++onArea; });
        auto b = behind.PointerDowned.Subscribe([&](const Engine::PointerEvent&) { ++onWall; });
        const float w = static_cast<float>(c.Width);
        const float h = static_cast<float>(c.Height);
        // The four corners, one pixel inside the edge, are where an area cut too small would miss
        // first. The centre is the fifth press.
        const Engine::Vec2 presses[] = {{1.0f, 1.0f}, {w - 1.0f, 1.0f}, {1.0f, h - 1.0f}, {w - 1.0f, h - 1.0f},
                                        {w * 0.5f, h * 0.5f}};
        for (const Engine::Vec2& press : presses) {
            Tap(press);
        }
        EXPECT_EQ(onArea, 5);
        EXPECT_EQ(onWall, 0);
    }
}

TEST_F(UtilitiesTest, TweenWrapperWithoutAHandleIgnoresEverything) {
    Utilities::TweenWrapper empty;
    EXPECT_FALSE(empty.HasActiveTween());
    // There is no tween system behind this wrapper, so each call has to return without reaching
    // for one.
    empty.Cancel(true);
    empty.Pause();
    empty.Resume();

    int completed = 0;
    Engine::TweenHandle tween = Ctx().Tweens().DelayedCall(1.0f, [&] { ++completed; });
    Utilities::TweenWrapper wrapper(Ctx().Tweens(), tween, nullptr);
    wrapper.Pause();
    // Longer than the call's one second, so a count still at 0 shows that the pause really holds
    // it.
    StepSeconds(1.5);
    EXPECT_EQ(completed, 0);
    wrapper.Cancel(true);
    EXPECT_EQ(completed, 1) << "cancel with completion runs it";
    // HasActiveTween thus tells only that the wrapper was given a tween, not that the tween is
    // still running.
    EXPECT_TRUE(wrapper.HasActiveTween()) << "the handle is never cleared";
}

} // namespace

namespace {

class CoroutineManagerTest : public Testing::HeadlessFixture {};

TEST_F(CoroutineManagerTest, OneManagerPerScene) {
    // Nothing has added a manager to the scene, so the first call has to create it, and the second
    // must find the same one.
    auto& first = Utilities::CoroutineManager::Instance(GetScene());
    EXPECT_EQ(&Utilities::CoroutineManager::Instance(GetScene()), &first);
    EXPECT_EQ(first.Owner().Name, "CoroutineManager");
    Engine::GameObject& other = GetScene().CreateObject("Other");
    other.AddComponent<Utilities::CoroutineManager>();
    // The surplus manager is gone only after a frame, so looking for it at once could still find
    // it.
    StepFrames(1);
    EXPECT_EQ(other.GetComponent<Utilities::CoroutineManager>(), nullptr) << "a second one removes itself";
}

TEST_F(CoroutineManagerTest, DelayedActionsAndFrames) {
    auto& routines = Utilities::CoroutineManager::Instance(GetScene());
    Engine::GameObject& caller = GetScene().CreateObject("Caller");
    // Particles serves here only as a component that can run routines; the manager supplies them
    // and the caller's component starts them. It switches its own object off after about 3.5 s, so
    // a test that steps longer than that would need another host.
    auto& host = caller.AddComponent<Utilities::Particles>();
    caller.SetActive(true);
    int delayed = 0;
    int framed = 0;
    host.StartRoutine(routines.RunDelayedCoroutine(0.5f, [&] { ++delayed; }));
    host.StartRoutine(routines.RunDelayedInFramesCoroutine([&] { ++framed; }, 3));
    // A delay of 3 frames is checked from both sides: not run after 2, run once by 4. The
    // half-second delay is still waiting then, as 4 frames are only a small part of it.
    StepFrames(2);
    EXPECT_EQ(framed, 0);
    StepFrames(2);
    EXPECT_EQ(framed, 1);
    EXPECT_EQ(delayed, 0);
    StepSeconds(0.5);
    EXPECT_EQ(delayed, 1);

    bool stop = false;
    int interrupted = 0;
    // Only five frames are stepped from here, far short of 10 s, so the interrupt alone can end
    // this wait.
    host.StartRoutine(routines.RunDelayedCoroutine(10.0f, [&] { ++interrupted; }, [&] { return stop; }));
    StepFrames(3);
    stop = true;
    StepFrames(2);
    EXPECT_EQ(interrupted, 1) << "the interrupt ends the wait early, and the action still runs";
}

TEST_F(CoroutineManagerTest, LerpRunsFromZeroToOneAndReportsAMissingAction) {
    auto& routines = Utilities::CoroutineManager::Instance(GetScene());
    Engine::GameObject& caller = GetScene().CreateObject("Caller");
    auto& host = caller.AddComponent<Utilities::CollisionDetector>();
    std::vector<float> values;
    int done = 0;
    host.StartRoutine(routines.LerpCoroutine([&](float v) { values.push_back(v); }, [&] { ++done; }, {}, 0.5f, false));
    StepSeconds(1.0);
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(values.front(), 0.0f);
    // Compared exactly: the last step has to land on 1 and not overshoot by the rest of a frame.
    // Callers can rely on the end value being applied.
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(done, 1);

    Engine::LogCapture log(Ctx().GetLog());
    // Without a lerp action the error is logged while the routine is being started, with no frame
    // stepped. The completion action is skipped too, so the count stays at 1 from the first run.
    host.StartRoutine(routines.LerpCoroutine({}, [&] { ++done; }, {}, 0.5f, false));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "LerpCoroutine --> lerpAction cannot be null!"));
    EXPECT_EQ(done, 1);
}

TEST_F(CoroutineManagerTest, ParticlesPutThemselvesAway) {
    Engine::GameObject& burst = GetScene().CreateObject("Burst");
    burst.AddComponent<Utilities::Particles>();
    // 3.4 s and then 0.2 s more pin the wait down to between 3.4 and 3.6 s.
    StepSeconds(3.4);
    EXPECT_TRUE(burst.ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(burst.ActiveSelf());
    burst.SetActive(true);
    StepSeconds(3.6);
    EXPECT_FALSE(burst.ActiveSelf()) << "every enable starts the wait again";
}

} // namespace


namespace {

class ManipulatorTest : public Testing::HeadlessFixture {};

// Only a camera, a game and the tool are set up here, with no level order, fetch or session. The
// tool alone must switch the game on.
TEST_F(ManipulatorTest, ActivatesItsMiniGameOutsideTheLevelFlow) {
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& gameObject = scene.CreateObject("TryMe");
    auto& camera = gameObject.AddComponent<Engine::Camera>();
    auto& game = gameObject.AddComponent<GameMechBehaviours::MiniGames::TemplateMiniGameManager>(Managers::MiniGameTypes::Pinata);
    game.SetCamera(&camera);
    // Switched off before the build ends, so that finding it active afterwards can only be the
    // tool's doing.
    gameObject.SetActive(false);
    Engine::GameObject& tool = scene.CreateObject("Manipulator");
    tool.AddComponent<GameMechBehaviours::MiniGames::Manipulator>().SetTarget(&game, 2);
    // The game is expected to be active right after this, without a frame, so the camera and the
    // tool's target must both be set before it.
    scene.EndBuild();
    EXPECT_TRUE(gameObject.ActiveSelf());
    EXPECT_EQ(game.MiniGameCamera(), &camera);
    EXPECT_FALSE(game.HideRestartButton());
    EXPECT_FALSE(game.HasOwnRestartSystem());
}

} // namespace
