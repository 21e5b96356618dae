/*
 * Follows the tutorial hand from a handler's ShowTutorial call to its place on the overlay. Build
 * creates the screens, a camera, two markers and a handler with two phases, and works out where
 * each marker lies on the canvas. The tests then ask for a phase by index with a delay in seconds,
 * step time and compare the hand's position with Start and End. Each test has to call Build before
 * anything else, since the pointers are null until then.
 */
#include "../ui/ScreensFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/ui/TutorialHandOverlayUI.h"

namespace Testing {
namespace {

using GameMechBehaviours::Tutorial::EasyTutorialHandler;
using Managers::LevelManager;
using Managers::TutorialManager;
using Hand = UI::Overlays::TutorialHandOverlayUI;

// A camera looking down +z at two markers, and a handler with a drag from
// one to the other and a tap on the second.
class TutorialManagerTest : public ScreensFixture {
protected:
    void Build() {
        Assemble();
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& cameraObject = scene.CreateObject("TutorialCamera");
        // The markers sit at z = 0, so both are ten units in front of the camera.
        cameraObject.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, -10.0f));
        Camera = &cameraObject.AddComponent<Engine::Camera>();
        Engine::GameObject& from = scene.CreateObject("From");
        from.GetTransform().SetPosition(Engine::Vec3(-2.0f, -3.0f, 0.0f));
        Engine::GameObject& to = scene.CreateObject("To");
        to.GetTransform().SetPosition(Engine::Vec3(2.0f, 3.0f, 0.0f));
        Handler = &scene.CreateObject("Tutorial").AddComponent<EasyTutorialHandler>();
        // The order matters, since tests pick phases by index: 0 drags for one second, 1 taps. The
        // tap has the same object at both ends, so its hand belongs at End.
        Handler->SetTutorialPhases({
            {.RenderingCamera = Camera, .HandActionType = TutorialManager::HandActionType::Drag, .FromObject = &from,
             .ToObject = &to, .LoopType = TutorialManager::LoopType::Normal, .Time = 1.0f},
            {.RenderingCamera = Camera, .HandActionType = TutorialManager::HandActionType::Click, .FromObject = &to,
             .ToObject = &to, .LoopType = TutorialManager::LoopType::Normal, .Time = 0.5f},
        });
        scene.EndBuild();
        StepFrames(1);
        // A viewport point runs from 0 to 1 across the view, so multiplying by the canvas size
        // gives canvas units: 0.25 on a canvas 1000 wide is 250. The conversion to Vec2 drops the
        // depth. The result matches an anchored position only while the hand is anchored at the
        // canvas corner where the viewport starts.
        Start = Overlay().GetComponent<Engine::RectTransform>()->CanvasRect().Size() *
                Engine::Vec2(Camera->WorldToViewportPoint(from.GetTransform().Position()));
        End = Overlay().GetComponent<Engine::RectTransform>()->CanvasRect().Size() *
              Engine::Vec2(Camera->WorldToViewportPoint(to.GetTransform().Position()));
    }
    Hand& Overlay() { return *Screens->GetOverlayUI<Hand>(UI::OverlayTypes::TutorialHandOverlayUI); }
    Engine::Vec2 HandAt() { return Overlay().GetLinks().HandTransform->AnchoredPosition(); }
    // One canvas unit of tolerance absorbs rounding.
    static bool Near(Engine::Vec2 a, Engine::Vec2 b) { return glm::length(a - b) < 1.0f; }

    Engine::Camera* Camera = nullptr;
    EasyTutorialHandler* Handler = nullptr;
    Engine::Vec2 Start{0.0f};
    Engine::Vec2 End{0.0f};
};

TEST_F(TutorialManagerTest, TheOverlayStaysOpenAndTheHandStartsHidden) {
    Build();
    EXPECT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::TutorialHandOverlayUI));
    EXPECT_FALSE(Overlay().IsHandShown());
}

TEST_F(TutorialManagerTest, OnlyTheListedGameTypesShowAHand) {
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        // The framework calls SetUp once per test, so each round tears down and sets up by hand to
        // get a fresh game. The last round is torn down by the framework.
        TearDown();
        SetUp();
        Build();
        // "A" stands second in the list, so a check of the first entry alone would fail.
        Managers::GameConfig::SetTutorialHandGames(listed ? std::vector<std::string>{"B", "A"} : std::vector<std::string>{"B"});
        Handler->ShowTutorial(0, 0.5f);
        StepSeconds(0.6);
        EXPECT_EQ(Overlay().IsHandShown(), listed);
    }
}

TEST_F(TutorialManagerTest, ASecondShowWithinTheDelayReplacesTheFirst) {
    Build();
    Handler->ShowTutorial(0, 1.0f);
    StepSeconds(0.5);
    Handler->ShowTutorial(1, 1.0f);
    // The first show was due at 1.0 s and the second, asked for at 0.5 s, is due at 1.5 s. At 1.2
    // s nothing may show; at 1.6 s the second must.
    StepSeconds(0.7);
    EXPECT_FALSE(Overlay().IsHandShown()) << "the first step's show was cancelled";
    StepSeconds(0.4);
    ASSERT_TRUE(Overlay().IsHandShown());
    EXPECT_TRUE(Near(HandAt(), End)) << "the tap of the second step";
    // The cancelled show must not leave a trace either.
    EXPECT_EQ(Traced("TutorialHandShown"), 1);
}

TEST_F(TutorialManagerTest, ADragPausesASecondAtEachEndAndLoops) {
    Build();
    // If both points were the same, the position checks below would pass without the hand moving.
    ASSERT_FALSE(Near(Start, End));
    Handler->ShowTutorial(0, 0.0f);
    StepFrames(2);
    ASSERT_TRUE(Overlay().IsHandShown());
    EXPECT_TRUE(Near(HandAt(), Start));
    // One round is a second of pause, a second of travel and a second of pause. The checks fall at
    // about 0.9 s (waiting), 2.1 s (arrived), 2.8 s (waiting) and 3.3 s (next round). At 3.3 s the
    // hand is already back at the start, so it jumps there instead of travelling for a second.
    StepSeconds(0.9);
    EXPECT_TRUE(Near(HandAt(), Start)) << "pausing at the start";
    StepSeconds(1.2);
    EXPECT_TRUE(Near(HandAt(), End)) << "arrived";
    StepSeconds(0.7);
    EXPECT_TRUE(Near(HandAt(), End)) << "pausing at the end";
    StepSeconds(0.5);
    EXPECT_TRUE(Near(HandAt(), Start)) << "back to the start for the next round";
}

TEST_F(TutorialManagerTest, FinishingOrEndingTheLevelHidesALoopingHand) {
    Build();
    Handler->ShowTutorial(0, 0.0f);
    StepSeconds(0.2);
    ASSERT_TRUE(Overlay().IsHandShown());
    // No frame is stepped before the check, so hiding has to happen within the call.
    Handler->Finish();
    EXPECT_FALSE(Overlay().IsHandShown());
    // Longer than a full three-second round, so a loop still alive would have shown the hand
    // again.
    StepSeconds(5.0);
    EXPECT_FALSE(Overlay().IsHandShown()) << "the loop does not bring it back";
    // A finished handler must still be able to show a later phase; this time the hand is hidden
    // through the manager.
    Handler->ShowTutorial(1, 0.0f);
    StepSeconds(0.1);
    ASSERT_TRUE(Overlay().IsHandShown());
    TutorialManager::HideHand();
    EXPECT_FALSE(Overlay().IsHandShown());
}

TEST_F(TutorialManagerTest, ALoopTypeOutOfRangeIsLoggedAndShowsNothing) {
    Build();
    Engine::LogCapture capture(Ctx().GetLog());
    // Calls the overlay directly, past the handler and its delay. The capture has to exist before
    // this call to see the message.
    Overlay().DoHandMovement({.RenderingCam = Camera, .Loop = static_cast<Hand::LoopType>(7)});
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, Hand::LoopTypeOutOfRange));
    EXPECT_FALSE(Overlay().IsHandShown());
}

} // namespace
} // namespace Testing
