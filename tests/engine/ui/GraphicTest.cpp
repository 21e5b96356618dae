/*
 * Builds a canvas into a quad batch and inspects the vertices, so drawing is checked without a
 * GPU. Each test sets up an image or a text, calls Build, and reads positions, tints and the Shape
 * values meant for the shader. Nothing reaches the batch until Build runs, so it has to be called
 * again after each change that is to be seen.
 */
#include "HeadlessFixture.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vec2;

// What the graphics hand the batch, on a 1080x1920 screen (one canvas unit
// is one pixel).
class GraphicTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        MakeContext(Engine::Context::Options{.ScreenWidth = 1080, .ScreenHeight = 1920});
        _root = &GetScene().CreateObject("Canvas");
        _canvas = &_root->AddComponent<Engine::Canvas>();
    }
    Engine::Image& MakeImage() {
        Engine::GameObject& object = GetScene().CreateObject("Bar", _root);
        auto& image = object.AddComponent<Engine::Image>();
        image.Rect().SetAnchors(Vec2(0.0f), Vec2(0.0f));
        // With the pivot at the bottom left, the bar covers (100, 200) to (500, 250), the figures
        // that the expected values start from.
        image.Rect().SetPivot(Vec2(0.0f));
        image.Rect().SetAnchoredPosition(Vec2(100.0f, 200.0f));
        image.Rect().SetSizeDelta(Vec2(400.0f, 50.0f));
        return image;
    }
    void Build() {
        // Cleared first so that the vertices come from one build; otherwise the counts would
        // include earlier ones.
        _batch.Clear();
        _canvas->BuildQuads(_batch, _fonts);
    }

    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
    Engine::Log _log;
    // Takes the log at construction, so _log has to stay declared above it: members are built in
    // the order of declaration.
    Engine::FontLibrary _fonts{_log};
    Engine::QuadBatch _batch;
};

TEST_F(GraphicTest, FillAmountCutsBarsAndDials) {
    struct Case {
        const char* Name;
        Engine::Image::FillMethod Method;
        float Amount;
        Vec2 Max;     // top right of the drawn quad
        float Radial; // the shader's radial cut
    };
    // Horizontal at 0.25 ends at 100 + 400 * 0.25 = 200, and vertical at 0.5 at 200 + 50 * 0.5 =
    // 225. Radial keeps the whole quad and hands 0.7 to the shader; the other methods leave that
    // value at 2, beyond the range of an amount. With no method the 0.3 is ignored.
    const Case cases[] = {
        {"full", Engine::Image::FillMethod::None, 0.3f, Vec2(500.0f, 250.0f), 2.0f},
        {"horizontal", Engine::Image::FillMethod::Horizontal, 0.25f, Vec2(200.0f, 250.0f), 2.0f},
        {"vertical", Engine::Image::FillMethod::Vertical, 0.5f, Vec2(500.0f, 225.0f), 2.0f},
        {"radial", Engine::Image::FillMethod::Radial360, 0.7f, Vec2(500.0f, 250.0f), 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Engine::Image& image = MakeImage();
        image.Fill = c.Method;
        image.SetFillAmount(c.Amount);
        Build();
        ASSERT_EQ(_batch.Vertices().size(), 4u);
        // Index 2 is the top right corner of the quad, the one that moves when a bar is cut from
        // the right or the top.
        const Engine::QuadVertex& topRight = _batch.Vertices()[2];
        EXPECT_NEAR(topRight.Position.x, c.Max.x, 1e-3f);
        EXPECT_NEAR(topRight.Position.y, c.Max.y, 1e-3f);
        EXPECT_NEAR(topRight.Shape.w, c.Radial, 1e-5f);
        // The texture coordinate is cut along with the width, so a partly filled bar shows part of
        // its picture and does not squeeze the whole into less space.
        EXPECT_NEAR(topRight.UV.x, c.Method == Engine::Image::FillMethod::Horizontal ? c.Amount : 1.0f, 1e-5f);
    }
}

TEST_F(GraphicTest, EmptyFillDrawsNothingAndAmountsAreClamped) {
    Engine::Image& image = MakeImage();
    image.Fill = Engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(-1.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    Build();
    // An amount of -1 is held at 0, and a bar with no width adds no quad at all.
    EXPECT_TRUE(_batch.IsEmpty());
    image.SetFillAmount(3.0f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(GraphicTest, AClearImageCatchesTouchesButDrawsNothing) {
    Engine::Image& image = MakeImage();
    image.SetColor(Engine::Colors::Clear);
    Build();
    EXPECT_TRUE(_batch.IsEmpty());
    // The point is the middle of the bar. Hit testing does not look at the colour, so a clear
    // image can serve as an invisible touch area.
    EXPECT_TRUE(image.HitTest(Vec2(300.0f, 225.0f), 1.0f));

    // An outline still shows around a clear face.
    image.OutlineWidth = 4.0f;
    image.OutlineColor = Engine::Colors::White;
    Build();
    EXPECT_EQ(_batch.Vertices().size(), 4u);
}

TEST_F(GraphicTest, GroupAlphaAndButtonTintReachTheVertices) {
    Engine::Image& image = MakeImage();
    image.SetColor(Engine::Color{1.0f, 0.5f, 1.0f, 0.8f});
    image.SetStateTint(Engine::Color{0.5f, 1.0f, 1.0f, 1.0f});
    _root->AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Build();
    ASSERT_FALSE(_batch.IsEmpty());
    const Engine::Color tint = _batch.Vertices()[0].Tint;
    // The image colour, the state tint and the group alpha are multiplied: red 1 * 0.5, green 0.5
    // * 1, alpha 0.8 * 1 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(tint.R, 0.5f);
    EXPECT_FLOAT_EQ(tint.G, 0.5f);
    EXPECT_FLOAT_EQ(tint.A, 0.4f);
    _root->GetComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    Build();
    EXPECT_TRUE(_batch.IsEmpty()); // faded out entirely: skipped
}

TEST_F(GraphicTest, CornersAndCirclesBecomeShapeRadii) {
    Engine::Image& image = MakeImage();
    image.SetCornerRadius(10.0f);
    Build();
    EXPECT_FLOAT_EQ(_batch.Vertices()[0].Shape.z, 10.0f);
    image.SetCornerRadius(500.0f); // no more than half the short side
    Build();
    // The bar is 50 high, so a radius of 500 is held at 25.
    EXPECT_FLOAT_EQ(_batch.Vertices()[0].Shape.z, 25.0f);
    image.SetShape(Engine::Image::Shape::Circle);
    Build();
    EXPECT_FLOAT_EQ(_batch.Vertices()[0].Shape.z, 25.0f);
    // Half the width of 400. On a bar this long a circle therefore keeps its full width and is
    // rounded only at the ends.
    EXPECT_FLOAT_EQ(_batch.Vertices()[0].Shape.x, 200.0f);
}

TEST_F(GraphicTest, TextOutlineAndShadowAddCopiesBehindTheGlyphs) {
    _log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::GameObject& object = GetScene().CreateObject("Label", _root);
    auto& text = object.AddComponent<Engine::Text>();
    text.SetText("ABC");
    text.Rect().SetSizeDelta(Vec2(600.0f, 200.0f));
    Build();
    const std::size_t plain = _batch.Vertices().size();
    EXPECT_EQ(plain, 3u * 4u);
    text.OutlineWidth = 3.0f;
    text.ShadowOffset = Vec2(0.0f, -4.0f);
    Build();
    // One shadow, eight outline copies and the glyphs themselves make ten times 12 vertices. The
    // shadow comes first and the glyphs last, as later quads cover earlier ones.
    EXPECT_EQ(_batch.Vertices().size(), plain * 10); // shadow, eight outline copies, the glyphs
    EXPECT_EQ(_batch.Vertices().back().Tint, Engine::Colors::White);
    EXPECT_EQ(_batch.Vertices().front().Tint, text.ShadowColor);
}

} // namespace
