/*
 * Checks where anchors, pivot, position, size and scale put a rectangle, first in canvas units and
 * then in screen pixels through the canvas's scale factor. A parameterised test compares whole
 * layouts with results worked out by hand on two screen shapes. The remaining tests cover scale
 * inherited from a parent, the ways a canvas picks its scale factor, and a change of screen size.
 * Coordinates start at the bottom left, with y pointing up.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::Vec2;
using Engine::Vec4;

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique within the list and hold only letters
    // and digits.
    std::string Name;
    int ScreenWidth, ScreenHeight;
    Vec2 AnchorMin, AnchorMax, Pivot, Position, Size;
    float Scale;
    Vec4 Margins; // used when Stretch is set
    bool Stretch;
    Vec2 ScreenMin, ScreenMax; // worked out by hand
};

class RectTransformLayoutTest : public Testing::HeadlessFixture, public ::testing::WithParamInterface<LayoutCase> {};

// The reference is 1080x1920, matched halfway between width and height:
// 540x960 scales by 0.5; 1080x2340 by sqrt(2340 / 1920) = 1.10397.
TEST_P(RectTransformLayoutTest, PlacesTheRectangleOnTheScreen) {
    const LayoutCase& c = GetParam();
    // Made here and not in SetUp because the screen size belongs to the case.
    MakeContext(Engine::Context::Options{.ScreenWidth = c.ScreenWidth, .ScreenHeight = c.ScreenHeight});
    Engine::GameObject& root = GetScene().CreateObject("Canvas");
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    Engine::GameObject& child = GetScene().CreateObject("Panel", &root);
    auto& rect = child.AddComponent<Engine::RectTransform>();
    if (c.Stretch) {
        // The margins run left, bottom, right, top. On the half-size screen (10, 20, 30, 40)
        // leaves 5 and 10 pixels at the lower left, and 15 and 20 at the upper right, which gives
        // (5, 10) to (525, 940).
        rect.Stretch(c.Margins);
    } else {
        rect.SetAnchors(c.AnchorMin, c.AnchorMax);
        rect.SetPivot(c.Pivot);
        rect.SetAnchoredPosition(c.Position);
        rect.SetSizeDelta(c.Size);
    }
    // Scaling works about the pivot and comes on top of the size: 100 units at scale 2 from a
    // bottom-left pivot cover 200 units, or 100 pixels at 540x960.
    rect.SetScale(c.Scale);
    const Engine::UI::Rect onCanvas = rect.CanvasRect();
    const Vec2 min = canvas.CanvasToScreen(onCanvas.Min);
    const Vec2 max = canvas.CanvasToScreen(onCanvas.Max);
    EXPECT_NEAR(min.x, c.ScreenMin.x, 0.05f);
    EXPECT_NEAR(min.y, c.ScreenMin.y, 0.05f);
    EXPECT_NEAR(max.x, c.ScreenMax.x, 0.05f);
    EXPECT_NEAR(max.y, c.ScreenMax.y, 0.05f);
}

// TopRightAt540 worked through: the canvas is 1080x1920, so the pivot sits at (1060, 1890) and the
// lower corner at (960, 1840); halving gives (530, 945) and (480, 920). On the tall screen sizes
// and offsets grow by 1.10397, so the centred panel starts at 540 - 100 * 1.10397 = 429.603.
INSTANTIATE_TEST_SUITE_P(
    Screens, RectTransformLayoutTest,
    ::testing::Values(
        LayoutCase{"CentreAt540", 540, 960, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 100.0f), 1.0f, Vec4(0.0f),
                   false, Vec2(220.0f, 455.0f), Vec2(320.0f, 505.0f)},
        LayoutCase{"TopRightAt540", 540, 960, Vec2(1.0f), Vec2(1.0f), Vec2(1.0f), Vec2(-20.0f, -30.0f), Vec2(100.0f, 50.0f), 1.0f,
                   Vec4(0.0f), false, Vec2(480.0f, 920.0f), Vec2(530.0f, 945.0f)},
        LayoutCase{"StretchWithMarginsAt540", 540, 960, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), 1.0f,
                   Vec4(10.0f, 20.0f, 30.0f, 40.0f), true, Vec2(5.0f, 10.0f), Vec2(525.0f, 940.0f)},
        LayoutCase{"ScaledAboutBottomLeftPivotAt540", 540, 960, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(100.0f), 2.0f,
                   Vec4(0.0f), false, Vec2(0.0f), Vec2(100.0f)},
        LayoutCase{"CentreAt1080x2340", 1080, 2340, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 100.0f), 1.0f,
                   Vec4(0.0f), false, Vec2(429.603f, 1114.801f), Vec2(650.397f, 1225.199f)},
        LayoutCase{"TopRightAt1080x2340", 1080, 2340, Vec2(1.0f), Vec2(1.0f), Vec2(1.0f), Vec2(-20.0f, -30.0f), Vec2(100.0f, 50.0f),
                   1.0f, Vec4(0.0f), false, Vec2(947.524f, 2251.682f), Vec2(1057.921f, 2306.881f)},
        LayoutCase{"StretchAt1080x2340", 1080, 2340, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), 1.0f, Vec4(0.0f),
                   true, Vec2(0.0f), Vec2(1080.0f, 2340.0f)}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.Name; });

class RectTransformTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        MakeContext(Engine::Context::Options{.ScreenWidth = 540, .ScreenHeight = 960});
        _root = &GetScene().CreateObject("Canvas");
        _canvas = &_root->AddComponent<Engine::Canvas>();
    }
    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
};

TEST_F(RectTransformTest, ParentScaleCarriesDownAboutTheParentPivot) {
    Engine::GameObject& parent = GetScene().CreateObject("Panel", _root);
    auto& panel = parent.AddComponent<Engine::RectTransform>();
    panel.SetSizeDelta(Vec2(400.0f));
    panel.SetScale(0.5f);
    Engine::GameObject& child = GetScene().CreateObject("Corner", &parent);
    auto& corner = child.AddComponent<Engine::RectTransform>();
    // The anchors and the pivot share the parent's top left corner, so the child fits exactly into
    // it.
    corner.SetAnchors(Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f));
    corner.SetPivot(Vec2(0.0f, 1.0f));
    corner.SetSizeDelta(Vec2(100.0f));
    // Unscaled the corner would be (340, 1060)-(440, 1160) on the canvas;
    // halved about the panel's centre (540, 960):
    const Engine::UI::Rect rect = corner.CanvasRect();
    // Distances from the panel's centre are halved: 540 + (340 - 540) * 0.5 = 440 and 960 + (1060
    // - 960) * 0.5 = 1010. The child's own scale is untouched, yet its side shrinks from 100 to
    // 50.
    EXPECT_NEAR(rect.Min.x, 440.0f, 1e-3f);
    EXPECT_NEAR(rect.Min.y, 1010.0f, 1e-3f);
    EXPECT_NEAR(rect.Max.x, 490.0f, 1e-3f);
    EXPECT_NEAR(rect.Max.y, 1060.0f, 1e-3f);
}

TEST_F(RectTransformTest, MatchingTheWidthKeepsTheReferenceWidth) {
    // Takes the place of the context made in SetUp. _root and _canvas belong to that earlier one,
    // so this test works with its own root and canvas.
    MakeContext(Engine::Context::Options{.ScreenWidth = 1080, .ScreenHeight = 2340});
    Engine::GameObject& root = GetScene().CreateObject("Canvas");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.MatchWidthOrHeight = 0.0f;
    // At 0 only the width counts: 1080 / 1080 = 1, and the extra screen height becomes extra
    // canvas height.
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.CanvasSize().y, 2340.0f, 1e-2f);
    canvas.MatchWidthOrHeight = 1.0f;
    // At 1 only the height counts: 2340 / 1920 = 1.21875.
    EXPECT_NEAR(canvas.ScaleFactor(), 2340.0f / 1920.0f, 1e-5f);
    canvas.Scaling = Engine::Canvas::ScaleMode::ConstantPixelSize;
    // A constant pixel size ignores both the reference and the match value.
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST_F(RectTransformTest, LayoutFollowsScreenChanges) {
    Engine::GameObject& child = GetScene().CreateObject("Bar", _root);
    auto& bar = child.AddComponent<Engine::RectTransform>();
    bar.SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f)); // across the top
    bar.SetPivot(Vec2(0.5f, 1.0f));
    bar.SetSizeDelta(Vec2(0.0f, 200.0f));
    const float before = _canvas->CanvasToScreen(bar.CanvasRect().Max).x;
    // Nothing tells the bar about the new size, so its rectangle and the scale have to be worked
    // out when they are read. The scale goes from 0.5 to 1 while the canvas stays 1080 units wide.
    Ctx().SetScreenSize(1080, 1920);
    const float after = _canvas->CanvasToScreen(bar.CanvasRect().Max).x;
    EXPECT_NEAR(before, 540.0f, 1e-3f);
    EXPECT_NEAR(after, 1080.0f, 1e-3f);
}

} // namespace
