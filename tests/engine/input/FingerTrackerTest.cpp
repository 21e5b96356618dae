/*
 * Feeds scripted touches through a picking scene and checks how the tracker follows each finger
 * from press to release. Input queued by Press, Move and Release is seen at the next stepped
 * frame, so the tests alternate between queueing and stepping. A lifted finger stays findable for
 * one frame, which is when its tap or swipe result can be read. The last test covers the mapping
 * from screen points to the world, using the same camera.
 */
#include "PickingFixture.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/ScreenToWorld.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec3;

class FingerTrackerTest : public PickingFixture {
protected:
    void SetUp() override {
        PickingFixture::SetUp();
        _tracker = &Ctx().AddSystem<Engine::FingerTracker>(Ctx());
        _downs = _tracker->FingerDown.Subscribe([this](const Engine::Finger& f) { DownIds.push_back(f.Id); });
        _ups = _tracker->FingerUp.Subscribe([this](const Engine::Finger& f) { UpIds.push_back(f.Id); });
    }

    Engine::FingerTracker* _tracker = nullptr;
    std::vector<int> DownIds;
    std::vector<int> UpIds;
    // Declared after the lists, so the tokens are destroyed before the lists their handlers write
    // to.
    Engine::Subscription _downs;
    Engine::Subscription _ups;
};

TEST_F(FingerTrackerTest, TwoFingersAreTrackedIndependently) {
    Press({100.0f, 100.0f}, 0);
    StepFrames(1);
    // The second finger lands in the same frame in which the first one moves, so mixed-up ids
    // would show in the deltas.
    Press({400.0f, 700.0f}, 1);
    Move({110.0f, 100.0f}, 0);
    StepFrames(1);
    ASSERT_EQ(_tracker->GetFingers().size(), 2u);
    const Engine::Finger* first = _tracker->Find(0);
    const Engine::Finger* second = _tracker->Find(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->ScreenDelta(), Vec2(10.0f, 0.0f));
    EXPECT_EQ(second->ScreenDelta(), Vec2(0.0f));
    EXPECT_EQ(second->StartScreenPosition, Vec2(400.0f, 700.0f));
    EXPECT_TRUE(second->WentDown());
    // The age starts at 0 in the frame of the press, so one frame later it is 1/60 s.
    EXPECT_NEAR(first->Age, 1.0 / 60.0, 1e-9);

    Move({400.0f, 650.0f}, 1);
    Release({110.0f, 100.0f}, 0);
    StepFrames(1);
    // In the frame of its release the finger can still be found, but GetFingers leaves it out
    // unless lifted ones are asked for.
    EXPECT_FALSE(_tracker->Find(0)->Down);
    EXPECT_EQ(_tracker->Find(1)->ScreenDelta(), Vec2(0.0f, -50.0f));
    EXPECT_EQ(_tracker->GetFingers().size(), 1u);
    EXPECT_EQ(_tracker->GetFingers({.IncludeLifted = true}).size(), 2u);
    EXPECT_EQ(Engine::FingerTracker::ScreenDelta(_tracker->GetFingers()), Vec2(0.0f, -50.0f));

    // One more frame removes the lifted finger. The other keeps its start position, while its
    // current position stays where it last moved.
    StepFrames(1);
    EXPECT_EQ(_tracker->Find(0), nullptr);
    EXPECT_EQ(_tracker->Find(1)->StartScreenPosition, Vec2(400.0f, 700.0f));
    EXPECT_EQ(_tracker->Find(1)->ScreenPosition, Vec2(400.0f, 650.0f));
    EXPECT_EQ(DownIds, (std::vector<int>{0, 1}));
    EXPECT_EQ(UpIds, (std::vector<int>{0}));
}

TEST_F(FingerTrackerTest, QuickTouchesAreTapsOrSwipes) {
    struct Case {
        const char* Name;
        int HeldFrames;
        Vec2 End;
        bool Tap;
        bool Swipe;
    };
    // Five pixels of movement still count as a tap and 200 make a swipe. The last touch does not
    // move but lasts 30 frames, half a second, which is too long for a tap.
    const Case cases[] = {
        {"tap", 3, {205.0f, 200.0f}, true, false},
        {"swipe", 3, {400.0f, 200.0f}, false, true},
        {"long press", 30, {200.0f, 200.0f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Press({200.0f, 200.0f}, 3);
        StepFrames(c.HeldFrames);
        Release(c.End, 3);
        StepFrames(1);
        const Engine::Finger* finger = _tracker->Find(3);
        ASSERT_NE(finger, nullptr);
        EXPECT_TRUE(finger->LastDown);
        EXPECT_FALSE(finger->Down);
        EXPECT_EQ(finger->Tap, c.Tap);
        EXPECT_EQ(finger->Swipe, c.Swipe);
        // Lets the lifted finger disappear, so that the next case can use id 3 for a new touch.
        StepFrames(1);
    }
    // A negative damping means no smoothing: the full step is taken at once. Otherwise the factor
    // is 1 - exp(-damping * time), here about 0.18.
    EXPECT_FLOAT_EQ(Engine::FingerTracker::DampenFactor(-1.0f, 0.02f), 1.0f);
    EXPECT_NEAR(Engine::FingerTracker::DampenFactor(10.0f, 0.02f), 1.0f - std::exp(-0.2f), 1e-6f);
}

TEST_F(FingerTrackerTest, FiltersDropFingersThatStartedOnUiAndCheckTheCount) {
    Engine::GameObject& button = GetScene().CreateObject("Button");
    FakeUiProvider ui;
    ui.Element = &button;
    ui.Min = {0.0f, 0.0f};
    ui.Max = {100.0f, 100.0f};
    _ui = &ui;
    _router->AddProvider(ui);
    // This finger starts inside the button's rectangle and the next one outside it. Only the
    // second passes the default filter.
    Press({50.0f, 50.0f}, 0);
    Press({300.0f, 300.0f}, 1);
    StepFrames(1);
    EXPECT_EQ(_tracker->GetFingers().size(), 1u);
    EXPECT_EQ(_tracker->GetFingers({.IgnoreStartedOverUi = false}).size(), 2u);
    // The required count must match exactly: with two fingers left after the filter, asking for
    // one gives an empty list.
    EXPECT_EQ(_tracker->GetFingers({.IgnoreStartedOverUi = false, .RequiredCount = 1}).size(), 0u);
    EXPECT_TRUE(_tracker->Find(0)->StartedOverUi);
}

TEST_F(FingerTrackerTest, ScreenPointsMapToWorldAtADepthOrOnAPlane) {
    const Vec2 screen = ScreenOf({2.0f, 1.0f, 0.0f});
    // The camera stands at z = -10, so a point at z = 0 has a depth of 10.
    const Vec3 atDepth = Engine::ScreenToWorld::AtDepth(*_camera, screen, 10.0f);
    EXPECT_NEAR(glm::length(atDepth - Vec3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-3f);
    // The plane at z = 10 is twice as far from the camera as the point at z = 0, so x and y double
    // from (2, 1) to (4, 2).
    const auto onPlane = Engine::ScreenToWorld::OnPlane(*_camera, screen, Vec3(0.0f, 0.0f, 10.0f), Vec3(0, 0, -1));
    ASSERT_TRUE(onPlane.has_value());
    EXPECT_NEAR(glm::length(*onPlane - Vec3(4.0f, 2.0f, 10.0f)), 0.0f, 1e-3f);
    // A plane the view runs along is never met.
    EXPECT_FALSE(Engine::ScreenToWorld::OnPlane(*_camera, ScreenOf({0, 0, 0}), Vec3(0.0f), Vec3(1, 0, 0)).has_value());
}

} // namespace
} // namespace Testing
