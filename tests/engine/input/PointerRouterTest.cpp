/*
 * Checks which object the pointer router picks and which hooks that object receives, from a simple
 * tap to drags, UI and several cameras. Presses and moves are queued and take effect when a frame
 * is stepped; the probes then show the hooks in the order they came. Some tests call PickAt
 * directly, which needs no pointer input at all.
 */
#include "PickingFixture.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using Kinds = std::vector<std::string>;

class PointerRouterTest : public PickingFixture {};

TEST_F(PointerRouterTest, TapOnAColliderGivesDownUpAndClickWithTheHitPoint) {
    Tap(ScreenOf({-2.0f, 0.0f, 0.0f}));
    // The order matters: Enter comes before Down, and Click follows Up.
    EXPECT_EQ(_left->Kinds, (Kinds{"Enter", "Down", "Up", "Click"}));
    EXPECT_TRUE(_right->Kinds.empty());
    const Engine::PointerEvent& down = _left->Events[1];
    ASSERT_TRUE(down.HasWorldPosition);
    EXPECT_NEAR(down.WorldPosition.z, -1.0f, 1e-3f); // the box's front face
    // The normal points back to the camera, along negative z.
    EXPECT_NEAR(down.WorldNormal.z, -1.0f, 1e-3f);
    EXPECT_EQ(down.Through, _camera);
}

TEST_F(PointerRouterTest, DragKeepsReachingThePressedObjectAfterThePointerLeaves) {
    Press(ScreenOf({-2.0f, 0.0f, 0.0f}));
    StepFrames(1);
    // Leaving the box gives Exit and then Drag in the same frame, because the pressed object keeps
    // the drag wherever the pointer goes.
    Move(Empty());
    StepFrames(1);
    Move(Empty() + Vec2(10.0f, 0.0f));
    StepFrames(1);
    // Released away from the box, the press ends with Up but no Click.
    Release(Empty());
    StepFrames(1);
    EXPECT_EQ(_left->Kinds, (Kinds{"Enter", "Down", "Exit", "Drag", "Drag", "Up"}));
    // Index 3 is the first Drag, made over empty space, so there is no hit point to report.
    EXPECT_FALSE(_left->Events[3].HasWorldPosition);
    EXPECT_EQ(_router->PressedObject(0), nullptr);
}

TEST_F(PointerRouterTest, EnterAndExitFollowThePointerDuringAnotherObjectsDrag) {
    Press(ScreenOf({-2.0f, 0.0f, 0.0f}));
    StepFrames(1);
    Move(ScreenOf({2.0f, 0.0f, 0.0f}));
    StepFrames(1);
    Release(ScreenOf({2.0f, 0.0f, 0.0f}));
    StepFrames(1);
    EXPECT_EQ(_left->Kinds, (Kinds{"Enter", "Down", "Exit", "Drag", "Up"}));
    // The right box is only passed over: no drag, no up, no click.
    EXPECT_EQ(_right->Kinds, (Kinds{"Enter"}));
    // Hover outlasts the release: the pointer still rests on the right box.
    EXPECT_EQ(_router->HoveredObject(0), &_right->Owner());
}

TEST_F(PointerRouterTest, UiInFrontTakesThePressAndBlocksTheCollider) {
    Engine::GameObject& button = GetScene().CreateObject("Button");
    auto& buttonProbe = button.AddComponent<PointerProbe>();
    FakeUiProvider ui;
    ui.Element = &button;
    // The button covers 20 pixels to each side of the left box's centre, so a tap there could hit
    // either one.
    const Vec2 left = ScreenOf({-2.0f, 0.0f, 0.0f});
    ui.Min = left - Vec2(20.0f);
    ui.Max = left + Vec2(20.0f);
    _ui = &ui;
    _router->AddProvider(ui);

    Tap(left);
    EXPECT_EQ(buttonProbe.Kinds, (Kinds{"Enter", "Down", "Up", "Click"}));
    EXPECT_TRUE(_left->Kinds.empty());
    EXPECT_FALSE(buttonProbe.Events[1].HasWorldPosition);
    EXPECT_TRUE(_router->IsOverUi(left));

    // Beside the button the box is reached again.
    Tap(ScreenOf({-2.0f, 0.8f, 0.0f}));
    EXPECT_EQ(_left->Count("Click"), 1);
    EXPECT_EQ(buttonProbe.Count("Exit"), 1);
}

TEST_F(PointerRouterTest, CamerasAreAskedFrontFirstThroughTheirOwnEventMask) {
    const int bubbles = GetScene().Layers().Add("Bubbles");
    Engine::GameObject& front = GetScene().CreateObject("FrontCamera");
    front.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& frontCamera = front.AddComponent<Engine::Camera>();
    frontCamera.Depth = 5.0f;
    auto& frontRaycaster = front.AddComponent<Engine::CameraRaycaster>();
    frontRaycaster.EventMask = Engine::LayerRegistry::Mask(bubbles);
    // Lies exactly halfway between the camera at z = -10 and the left box's centre, so one ray
    // meets both. The scale of 0.25 shrinks the 2-unit box to half a unit.
    PointerProbe& bubble = MakeTarget("Bubble", {-1.0f, 0.0f, -5.0f}); // on the way to the left box
    bubble.Owner().GetTransform().SetLocalScale(Vec3(0.25f));
    bubble.Owner().Layer = bubbles;
    // Without this the level camera would pick the bubble too, since it is nearer than the box,
    // and the last two cases could not expect "Left".
    _camera->CullingMask = ~Engine::LayerRegistry::Mask(bubbles);

    struct Case {
        const char* Name;
        float FrontDepth;
        bool FrontEnabled;
        const char* Expected;
    };
    // The camera with the greater depth is asked first. At 5 the front camera finds the bubble; at
    // -5 the level camera answers before it; switched off, the front one is not asked.
    const Case cases[] = {
        {"front camera picks its bubble", 5.0f, true, "Bubble"},
        {"bubble camera behind the level camera", -5.0f, true, "Left"},
        {"front camera off", 5.0f, false, "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frontCamera.Depth = c.FrontDepth;
        frontRaycaster.SetEnabled(c.FrontEnabled);
        const auto hit = _router->PickAt(ScreenOf({-2.0f, 0.0f, 0.0f}));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->Object->Name, c.Expected);
    }
    // A level object that the front camera does not take blocks nothing.
    frontRaycaster.SetEnabled(true);
    // The front camera is asked first again, but its mask lets through only bubbles, so the search
    // goes on to the level camera.
    EXPECT_EQ(_router->PickAt(ScreenOf({2.0f, 0.0f, 0.0f}))->Object->Name, "Right");
}

TEST_F(PointerRouterTest, DestroyingThePressedObjectEndsItsDrag) {
    Press(ScreenOf({-2.0f, 0.0f, 0.0f}));
    StepFrames(1);
    // Destroyed between press and release; the frame stepped next lets the removal take effect
    // before the pointer moves.
    GetScene().Destroy(_left->Owner());
    StepFrames(1);
    Move(Empty());
    StepFrames(1);
    Release(Empty());
    StepFrames(1);
    EXPECT_EQ(_router->PressedObject(0), nullptr);
    // The press must end with its object and not pass to another one.
    EXPECT_EQ(_right->Count("Down"), 0);
}

} // namespace
} // namespace Testing
