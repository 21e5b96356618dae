/*
 * Places images, labels and buttons on a canvas and asks which object a screen point hits, then
 * sends pointer hooks to a button and checks its clicks and tints. Picking tests go through
 * PickAt, which reports the topmost graphic that accepts the pointer, or nothing. Button tests
 * skip picking and call the hooks directly. Table-driven tests call SetUp again for each case, so
 * one case's changes do not reach the next.
 */
#include "HeadlessFixture.h"

#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vec2;

// A 540x960 screen (half the reference): canvas units are two pixels each.
class CanvasTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        MakeContext(Engine::Context::Options{.ScreenWidth = 540, .ScreenHeight = 960});
        _root = &GetScene().CreateObject("Canvas");
        _canvas = &_root->AddComponent<Engine::Canvas>();
    }
    // A square of the given canvas size centred at a canvas point.
    Engine::Image& MakeImage(const char* name, Vec2 centre, float size, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = GetScene().CreateObject(name, parent != nullptr ? parent : _root);
        auto& image = object.AddComponent<Engine::Image>();
        // With both anchors at the bottom-left corner, the position is measured from there and the
        // size delta is the full size.
        image.Rect().SetAnchors(Vec2(0.0f), Vec2(0.0f));
        image.Rect().SetAnchoredPosition(centre);
        image.Rect().SetSizeDelta(Vec2(size));
        return image;
    }
    Engine::GameObject* PickedObject(Vec2 screen) {
        // PickAt returns an optional, and a miss is turned into nullptr so that tests can compare
        // plain pointers.
        auto hit = _canvas->PickAt(screen);
        return hit ? hit->Object : nullptr;
    }

    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
};

TEST_F(CanvasTest, TopmostGraphicWinsAndMissesReportNothing) {
    Engine::Image& back = MakeImage("Back", Vec2(540.0f, 960.0f), 400.0f);
    Engine::Image& front = MakeImage("Front", Vec2(540.0f, 960.0f), 200.0f);
    // The canvas point (540, 960) is the screen point (270, 480). On screen the front square
    // reaches 50 pixels from its centre and the back one 100, so an offset of 80 lies on the back
    // square alone.
    EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), &front.Owner());
    EXPECT_EQ(PickedObject(Vec2(270.0f + 80.0f, 480.0f)), &back.Owner()); // outside front, inside back
    EXPECT_EQ(PickedObject(Vec2(10.0f, 10.0f)), nullptr);
    // Sibling order is draw order: moving the back image last puts it on top.
    back.Owner().SetSiblingIndex(1);
    EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), &back.Owner());
}

TEST_F(CanvasTest, PointerPassesThroughWhatDoesNotTakeRaycasts) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Change)(Engine::Image& front);
    };
    const Case cases[] = {
        {"raycast target off", [](Engine::Image& f) { f.RaycastTarget = false; }},
        {"group does not block", [](Engine::Image& f) { f.Owner().AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false); }},
        {"inactive", [](Engine::Image& f) { f.Owner().SetActive(false); }},
        {"graphic disabled", [](Engine::Image& f) { f.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case alters its front image for good, so it needs a new canvas with new images.
        SetUp();
        Engine::Image& back = MakeImage("Back", Vec2(540.0f, 960.0f), 400.0f);
        Engine::Image& front = MakeImage("Front", Vec2(540.0f, 960.0f), 200.0f);
        c.Change(front);
        EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), &back.Owner());
    }
}

TEST_F(CanvasTest, GroupThatBlocksRaycastsStillBlocksWhenFadedOut) {
    MakeImage("Back", Vec2(540.0f, 960.0f), 400.0f);
    Engine::Image& front = MakeImage("Front", Vec2(540.0f, 960.0f), 200.0f);
    // Being invisible does not let touches through: alpha and blocking are separate settings, and
    // a faded panel needs SetBlocksRaycasts(false) for that.
    front.Owner().AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
    EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), &front.Owner());
}

TEST_F(CanvasTest, CircleIsHitInsideItsRoundOnly) {
    Engine::Image& dot = MakeImage("Dot", Vec2(540.0f, 960.0f), 200.0f);
    dot.SetShape(Engine::Image::Shape::Circle);
    EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), &dot.Owner());
    // The circle's radius is 50 pixels on screen. An offset of 45 on both axes is within the
    // square, but about 63.6 from the centre.
    EXPECT_EQ(PickedObject(Vec2(270.0f + 45.0f, 480.0f + 45.0f)), nullptr); // inside the square, outside the round
}

TEST_F(CanvasTest, LabelOnAButtonDeliversToTheButton) {
    Engine::Image& face = MakeImage("Button", Vec2(540.0f, 960.0f), 300.0f);
    face.Owner().AddComponent<Engine::Button>();
    Engine::GameObject& labelObject = GetScene().CreateObject("Label", &face.Owner());
    auto& label = labelObject.AddComponent<Engine::Text>();
    label.SetText("Claim");
    label.Rect().Stretch();
    // The stretched label covers the face and is its child, yet the object reported is the one
    // that carries the Button, so text on a button does not swallow its clicks.
    EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), &face.Owner());
}

TEST_F(CanvasTest, PriorityIsAboveTheWorldAndFollowsSortOrder) {
    EXPECT_EQ(_canvas->PointerPriority(), 1000.0f);
    _canvas->SortOrder = 7;
    // The sort order is added to the base: 1000 + 7.
    EXPECT_EQ(_canvas->PointerPriority(), 1007.0f);
    _canvas->SetEnabled(false);
    // The panel covers the tested point, so the miss that follows can only come from the canvas
    // being disabled.
    MakeImage("Panel", Vec2(540.0f, 960.0f), 400.0f);
    EXPECT_EQ(PickedObject(Vec2(270.0f, 480.0f)), nullptr);
}

TEST_F(CanvasTest, GroupAlphaMultipliesDownTheTree) {
    Engine::GameObject& panel = GetScene().CreateObject("Panel", _root);
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Engine::GameObject& inner = GetScene().CreateObject("Inner", &panel);
    auto& innerGroup = inner.AddComponent<Engine::CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    innerGroup.SetInteractable(false);
    // 0.5 from the panel times 0.5 of its own. Effects run downwards only, which is why the panel
    // stays interactable although its child is not.
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::EffectOn(inner).Alpha, 0.25f);
    EXPECT_FALSE(Engine::CanvasGroup::EffectOn(inner).Interactable);
    EXPECT_TRUE(Engine::CanvasGroup::EffectOn(panel).Interactable);
    innerGroup.IgnoreParentGroups = true;
    // With the parent left out, only the group's own 0.5 counts.
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::EffectOn(inner).Alpha, 0.5f);
}

TEST_F(CanvasTest, WorldCanvasIsHitThroughTheMainCameraRay) {
    Engine::GameObject& cameraObject = GetScene().CreateObject("Camera");
    cameraObject.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, -10.0f));
    cameraObject.AddComponent<Engine::Camera>();
    Engine::GameObject& board = GetScene().CreateObject("Board");
    board.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, 0.0f));
    auto& world = board.AddComponent<Engine::Canvas>();
    world.Mode = Engine::Canvas::RenderMode::WorldSpace;
    world.WorldSize = Vec2(400.0f, 200.0f); // 4 x 2 world units
    // Half the base of a screen canvas, so with sort orders near zero the screen canvas comes
    // first.
    EXPECT_EQ(world.PointerPriority(), 500.0f);
    Engine::GameObject& left = GetScene().CreateObject("Left", &board);
    auto& image = left.AddComponent<Engine::Image>();
    // The anchors span the left half of the board, and the zero size delta below adds nothing to
    // it. The board runs from x = -2 to 2, so the image covers -2 to 0; the test points at -1 and
    // 1 are the middles of the two halves.
    image.Rect().SetAnchors(Vec2(0.0f), Vec2(0.5f, 1.0f));
    image.Rect().SetSizeDelta(Vec2(0.0f));
    Engine::Camera& camera = *cameraObject.GetComponent<Engine::Camera>();
    const Engine::Vec3 onLeft = camera.WorldToScreenPoint(Engine::Vec3(-1.0f, 0.0f, 0.0f));
    const Engine::Vec3 onRight = camera.WorldToScreenPoint(Engine::Vec3(1.0f, 0.0f, 0.0f));
    // The world position is projected to the screen first and picked from there, so the hit has to
    // find its way back along the camera's ray to x = -1.
    auto hit = world.PickAt(Vec2(onLeft));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Object, &left);
    EXPECT_EQ(hit->Through, &camera);
    const Engine::Ray ray = camera.ScreenPointToRay(Vec2(onLeft));
    EXPECT_NEAR(hit->Distance, glm::length(hit->WorldPoint - ray.Origin), 1e-3f); // along the ray, like a raycast
    EXPECT_NEAR(hit->WorldPoint.z, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->WorldPoint.x, -1.0f, 0.01f);
    EXPECT_FALSE(world.PickAt(Vec2(onRight)).has_value());
    // Turned round, the board is hit from behind just the same, mirrored.
    board.GetTransform().SetEulerAngles(Engine::Vec3(0.0f, 180.0f, 0.0f));
    // A half turn about the y axis takes the image to x = 0 to 2, so the point that missed before
    // now lands on it.
    EXPECT_TRUE(world.PickAt(Vec2(onRight)).has_value());
}

// Adds a button in the middle of the canvas and counts how often its OnClick is raised.
class ButtonTest : public CanvasTest {
protected:
    void SetUp() override {
        // The base must run first, since MakeImage needs the canvas it creates. The counter is
        // zeroed because a test may call SetUp once per case.
        CanvasTest::SetUp();
        _clicks = 0;
        _image = &MakeImage("Button", Vec2(540.0f, 960.0f), 300.0f);
        _button = &_image->Owner().AddComponent<Engine::Button>();
        _subscription = _button->OnClick.Subscribe([this] { ++_clicks; });
    }
    // Gives the button the full sequence of a tap: down, up, then click. The hooks are called on
    // it directly, so what lies above it on the canvas plays no part.
    void Click() {
        Engine::PointerEvent down{.Kind = Engine::PointerEvent::Phase::Down, .ScreenPosition = Vec2(270.0f, 480.0f)};
        Engine::PointerEvent up{.Kind = Engine::PointerEvent::Phase::Up, .ScreenPosition = Vec2(270.0f, 480.0f)};
        Engine::ComponentHooks::PointerDown(*_button, down);
        Engine::ComponentHooks::PointerUp(*_button, up);
        Engine::ComponentHooks::PointerClick(*_button, up);
    }

    Engine::Image* _image = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Subscription _subscription;
    int _clicks = 0;
};

TEST_F(ButtonTest, ClickRaisesOnClickAndPressShowsThePressedTint) {
    Engine::PointerEvent down{.Kind = Engine::PointerEvent::Phase::Down};
    Engine::ComponentHooks::PointerDown(*_button, down);
    EXPECT_TRUE(_button->IsPressed());
    EXPECT_EQ(_image->StateTint(), _button->PressedColor);
    // The hook that is called decides the outcome; the event still says Down. This press and
    // release raise no click, since the count is 1 only after Click() below.
    Engine::ComponentHooks::PointerUp(*_button, down);
    EXPECT_EQ(_image->StateTint(), _button->NormalColor);
    Click();
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, NoClickWhenNotInteractable) {
    struct Case {
        const char* Name;
        void (*Change)(Engine::Button& button);
    };
    const Case cases[] = {
        {"own flag", [](Engine::Button& b) { b.SetInteractable(false); }},
        {"canvas group", [](Engine::Button& b) { b.Owner().AddComponent<Engine::CanvasGroup>().SetInteractable(false); }},
        {"disabled", [](Engine::Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        c.Change(*_button);
        StepFrames(1); // the button catches up with the groups above it
        Click();
        EXPECT_EQ(_clicks, 0);
        EXPECT_FALSE(_button->IsPressed());
        // The three causes look the same to the player: whichever one applies, the button shows
        // its disabled colour.
        EXPECT_EQ(_image->StateTint(), _button->DisabledColor);
    }
}

} // namespace
