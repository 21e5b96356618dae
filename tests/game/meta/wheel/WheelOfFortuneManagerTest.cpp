/*
 * Plays the wheel level from the first free spin to its end, with taps sent at the screen
 * positions of its buttons and wheels. Start builds the prefab, subscribes to the manager and
 * activates the level; it must run before the other helpers, which go through Manager. WaitReady
 * then steps frames until the animations are over. What happened is read from three places: the
 * subscriptions fill Scores, Results and Starts, the recorded trace counts events, and Links gives
 * the state of the wheels and buttons.
 */
#include "HeadlessFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/GameConfig.h"
#include "game/meta/wheel/Slice.h"
#include "game/meta/wheel/SoftWheel.h"
#include "game/meta/wheel/Wheel3DButton.h"
#include "game/meta/wheel/WheelOfFortuneManager.h"
#include "game/meta/wheel/WheelOfFortuneTemplate.h"
#include "services/ads/TL_AdUtility.h"

#include <cmath>
#include <fmt/format.h>
#include <numeric>

namespace {

using namespace GameMechBehaviours::MetaGames::Wheel;
using GameMechBehaviours::MiniGames::CatalogOptions;

// The wheel alone in a headless scene, taps going through the real pointer
// routing onto its buttons and wheels. No ad layer: no video is ever there.
class WheelOfFortuneManagerTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        // Traced counts recorded events, so recording has to be on before a level starts.
        Ctx().Trace().SetRecording(true);
        Managers::GameConfig::SetWheelTurnCount(3);
    }
    void TearDown() override {
        // The callbacks write into this fixture, so they are dropped before the rest is taken
        // down.
        _subscriptions.clear();
        Managers::GameConfig::SetWheelTurnCount(3);
        // The turn count and the ad utility are static state, which would otherwise carry over
        // into the next test.
        Vesperline::TransportLayer::TL_AdUtility::Reset();
        HeadlessFixture::TearDown();
    }
    // Lets one test play several levels. SetUp does not touch the gathered results, so they are
    // cleared here, and Manager keeps its old value until Start sets it again.
    void Restart() {
        _subscriptions.clear();
        Scores.clear();
        Results.clear();
        Starts = 0;
        SetUp();
    }

    void Start(int turns = 3, CatalogOptions options = {}) {
        // Set before the prefab is built and activated, so the level sees this count from its
        // beginning.
        Managers::GameConfig::SetWheelTurnCount(turns);
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(MakePrefab(options).Template);
        // Kept inactive until the listeners are in place; ActivateMiniGame is what begins the
        // level.
        root.SetActive(false);
        scene.EndBuild();
        Manager = root.GetComponent<WheelOfFortuneManager>();
        ASSERT_NE(Manager, nullptr);
        // Subscribed before activation, so that no score, finish or start of the level can be
        // missed.
        _subscriptions.push_back(Manager->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Manager->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        _subscriptions.push_back(Manager->Started.Subscribe([this] { ++Starts; }));
        Manager->ActivateMiniGame(0);
        StepFrames(1);
    }
    const WheelOfFortuneManager::Links& Links() const { return Manager->GetLinks(); }
    Engine::Vec2 ScreenPoint(const Engine::Component& thing) {
        // Projected through the level's own camera, so a tap lands where the object is drawn; the
        // depth is dropped.
        const Engine::Vec3 s = Manager->MiniGameCamera()->WorldToScreenPoint(thing.GetTransform().Position());
        return {s.x, s.y};
    }
    void TapOn(const Engine::Component& thing) { Tap(ScreenPoint(thing)); }
    // Waits at most 1200 frames, which is 20 seconds at 60 frames a second. A timeout fails the
    // test but returns only from this helper.
    void WaitReady() { ASSERT_TRUE(StepUntil([this] { return !Manager->IsAnimating(); }, 1200)); }
    std::string Counter() { return Links().SoftWheel->_remainingText->Value(); }
    const Engine::Material* CounterBacking() { return Links().SoftWheel->_meshRenderer->GetMaterial(); }
    int Total() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }
    int Traced(const char* event) { return static_cast<int>(Ctx().Trace().RecordedOf(event).size()); }

    WheelOfFortuneManager* Manager = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;
    int Starts = 0;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(WheelOfFortuneManagerTest, FreeSpinsCountDownPayTheSliceUnderThePointerThenTheMegaWheelComes) {
    Start(3);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_EQ(Starts, 0) << "started once the wheel has grown";
    WaitReady();
    EXPECT_EQ(Starts, 1);
    SoftWheel& wheel = *Links().SoftWheel;
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        TapOn(*Links().TurnButton);
        // The counter shows the spins left and drops with the tap, not when the wheel lands: "2/3"
        // after the first tap and "0/3" after the third.
        EXPECT_EQ(Counter(), fmt::format("{}/3", 3 - spin));
        // The backing stays green while a spin is left and turns white once the last one is taken.
        EXPECT_EQ(CounterBacking(), spin < 3 ? wheel._greenMat : wheel._whiteMat);
        ASSERT_TRUE(wheel.IsSpinning());
        ASSERT_TRUE(StepUntil([&wheel] { return !wheel.IsSpinning(); }, 1200));
        // Each spin pays exactly once, and the payment is already there when the wheel stops.
        ASSERT_EQ(Scores.size(), static_cast<std::size_t>(spin));
        const Slice* paid = wheel.SelectedSlice();
        ASSERT_NE(paid, nullptr);
        EXPECT_EQ(Scores.back(), paid->_money);
        // Back in its place, the paid slice points up at the pointer: within
        // its half width of 30 degrees of straight up.
        const Engine::Vec3 up = paid->GetTransform().Up();
        // For a unit vector, y is the cosine of its angle from straight up, so y above cos 30,
        // about 0.866, means less than 30 degrees off. The factor turns degrees into radians.
        EXPECT_GT(up.y, std::cos(30.0f * 0.0174532924f)) << up.x << " " << up.y;
        WaitReady();
    }
    // The change to the mega wheel follows the last payment with no further tap.
    ASSERT_TRUE(StepUntil([this] { return Manager->IsMegaPhase() && !Manager->IsAnimating(); }, 600));
    EXPECT_FALSE(wheel.Owner().ActiveSelf());
    EXPECT_FALSE(Links().TurnButton->Owner().ActiveSelf());
    EXPECT_TRUE(Links().RewardedButton->Owner().ActiveSelf());
    EXPECT_TRUE(Links().NoThanksButton->Owner().ActiveSelf());
    EXPECT_EQ(Manager->CurrentWheel(), Links().RewardedWheel);
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(Starts, 1);
}

TEST_F(WheelOfFortuneManagerTest, TheHandShowsTheSpinButtonOnceTheWheelIsUpUntilTheFirstSpin) {
    Start(3);
    auto* tutorial = Links().Tutorial;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->TutorialPhases().size(), 1u);
    EXPECT_EQ(tutorial->TutorialPhases().front().FromObject, &Links().TurnButton->Owner());
    int shown = 0;
    int finished = 0;
    // The returned subscriptions are held in locals so that they stay alive, and count, for the
    // whole test.
    Engine::Subscription onShown = tutorial->PhaseShown.Subscribe([&shown](int) { ++shown; });
    Engine::Subscription onFinished = tutorial->Finished.Subscribe([&finished] { ++finished; });
    WaitReady();
    EXPECT_EQ(shown, 0) << "not while the wheel grows";
    // The delay is in seconds, turned into frames at 60 a second; two more frames allow for
    // rounding.
    StepFrames(static_cast<int>(WheelOfFortuneManager::TutorialDelay * 60.0f) + 2);
    EXPECT_EQ(shown, 1);
    TapOn(*Links().TurnButton);
    EXPECT_EQ(finished, 1) << "the first spin puts the hand away";
    WaitReady();
    TapOn(*Links().TurnButton);
    WaitReady();
    // Two idle seconds, so that a hand coming back late would still be counted.
    StepFrames(120);
    EXPECT_EQ(shown, 1) << "the hand never comes back";
    EXPECT_EQ(finished, 1);
}

TEST_F(WheelOfFortuneManagerTest, PressesAndDragsDuringASpinDoNothing) {
    Start(3);
    WaitReady();
    TapOn(*Links().TurnButton);
    // Ten frames in, the wheel is still turning, so the taps and the drag below all fall within
    // the spin.
    StepFrames(10);
    TapOn(*Links().TurnButton);
    TapOn(*Links().SoftWheel);
    const Engine::Vec2 centre = ScreenPoint(*Links().SoftWheel);
    Press(centre);
    // Drags 12 pixels further each frame, up to 96 from the centre, so that it is clearly a drag
    // and not a tap.
    for (int i = 1; i <= 8; ++i) {
        Move(centre + Engine::Vec2(12.0f * static_cast<float>(i), 0.0f));
        StepFrames(1);
    }
    Release(centre);
    StepFrames(1);
    // Four signs agree that only the first tap counted: the manager's counter, the trace, the text
    // on the wheel and, once it is ready, a single score.
    EXPECT_EQ(Manager->FreeSpinCounter(), 1);
    EXPECT_EQ(Traced("WheelSpin"), 1);
    EXPECT_EQ(Counter(), "2/3");
    WaitReady();
    EXPECT_EQ(Scores.size(), 1u);
    // Once ready, a touch on the wheel spins it like the button.
    TapOn(*Links().SoftWheel);
    EXPECT_EQ(Manager->FreeSpinCounter(), 2);
}

TEST_F(WheelOfFortuneManagerTest, WithNoVideoTheOfferStaysAndNoThanksEndsTheLevelOnce) {
    // One free spin is the shortest way to the mega wheel offer.
    Start(1);
    WaitReady();
    TapOn(*Links().TurnButton);
    ASSERT_TRUE(StepUntil([this] { return Manager->IsMegaPhase() && !Manager->IsAnimating(); }, 1200));
    TapOn(*Links().RewardedButton);
    EXPECT_FALSE(Manager->IsWaitingForVideo()) << "nothing was shown";
    EXPECT_TRUE(Results.empty());
    TapOn(*Links().RewardedWheel);
    // The one traced spin is the free spin from before.
    EXPECT_EQ(Traced("WheelSpin"), 1) << "touching the mega wheel asks for the video too, and no spin";
    TapOn(*Links().NoThanksButton);
    EXPECT_EQ(Results, std::vector<bool>{true});
    // By a second tap and two more seconds, a repeated finish would have shown up in Results.
    TapOn(*Links().NoThanksButton);
    StepSeconds(2.0);
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_EQ(Scores.size(), 1u) << "only the free spin paid";
}

TEST_F(WheelOfFortuneManagerTest, WithoutFreeSpinsTheLevelOpensOnTheMegaWheel) {
    // A negative count must behave like zero: no soft wheel and no spin button, only the offer.
    for (int turns : {0, -2}) {
        SCOPED_TRACE(turns);
        Restart();
        Start(turns);
        ASSERT_TRUE(StepUntil([this] { return Manager->IsMegaPhase() && !Manager->IsAnimating(); }, 600));
        // Started still fires exactly once, although no free spin is played.
        EXPECT_EQ(Starts, 1);
        EXPECT_FALSE(Links().TurnButton->Owner().ActiveSelf());
        EXPECT_FALSE(Links().SoftWheel->Owner().ActiveSelf());
        TapOn(*Links().NoThanksButton);
        EXPECT_EQ(Results, std::vector<bool>{true});
        EXPECT_TRUE(Scores.empty());
    }
}

TEST_F(WheelOfFortuneManagerTest, TheBotSpinsEveryFreeSpinAndEndsTheLevelEitherWay) {
    // Even the bot set to fail has to end the level with success, since its three free spins pay
    // in either mode.
    for (auto bots : {CatalogOptions::Autoplay::Win, CatalogOptions::Autoplay::Fail}) {
        SCOPED_TRACE(static_cast<int>(bots));
        Restart();
        Start(3, {.Bots = bots});
        // 60 * 60 = 3600 frames, one minute at 60 a second, for the whole level.
        ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 60 * 60));
        EXPECT_EQ(Results, std::vector<bool>{true});
        EXPECT_EQ(Scores.size(), 3u) << "no video here, so no mega spin";
        EXPECT_GT(Total(), 0);
    }
}

} // namespace
