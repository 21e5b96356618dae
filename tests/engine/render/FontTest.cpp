/*
 * Checks text measuring, line layout, the glyph atlas and the handling of bad fonts or bad text.
 * Layout fills a list of placed glyph boxes, and the tests judge wrapping and alignment from those
 * boxes instead of comparing pictures. The atlas test paints through PixelCanvas first, to show
 * that this leaves the atlas texels unpainted until they are requested. Failed loads are followed
 * through the log, which the fixture keeps off the console.
 */
#include "ScratchFolder.h"
#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Engine::Font;
using Engine::Vec2;

class FontTest : public ::testing::Test {
protected:
    void SetUp() override { _log.SetConsoleLevel(Engine::Log::Level::Off); }
    const Font& Bold() { return _fonts.Get(Engine::FontLibrary::Style::Bold); }

    // Declared before _fonts, which is built with a reference to it and must be destroyed first.
    Engine::Log _log;
    Engine::FontLibrary _fonts{_log};
};

TEST_F(FontTest, WidthsGrowWithTheTextAndScaleWithTheSize) {
    const Font& font = Bold();
    ASSERT_TRUE(font.HasGlyphs());
    EXPECT_GT(font.MeasureWidth("WWW", 10.0f), font.MeasureWidth("iii", 10.0f));
    EXPECT_GT(font.MeasureWidth("abcd", 10.0f), font.MeasureWidth("abc", 10.0f));
    EXPECT_NEAR(font.MeasureWidth("Money 123", 40.0f), 4.0f * font.MeasureWidth("Money 123", 10.0f), 1e-3f);
    EXPECT_EQ(font.MeasureWidth("", 10.0f), 0.0f);
    // Lines are measured apart; the widest one counts.
    EXPECT_NEAR(font.MeasureWidth("ab\nabcdef", 10.0f), font.MeasureWidth("abcdef", 10.0f), 1e-4f);
}

TEST_F(FontTest, WrapsAtWordBreaksInsideTheWidth) {
    const Font& font = Bold();
    std::vector<Font::PlacedGlyph> glyphs;
    const float size = 20.0f;
    // Room for two "$$" words and the space between them, with one unit to spare, so five words
    // should fall into lines of 2, 2 and 1.
    const float maxWidth = font.MeasureWidth("$$ $$", size) + 1.0f;
    // The box is 1000 units high, far more than three lines need, so only the width constrains the
    // text.
    const Vec2 laid = font.Layout("$$ $$ $$ $$ $$", Font::LayoutDesc{.Size = size, .MaxWidth = maxWidth},
                                  Vec2(0.0f, -1000.0f), Vec2(maxWidth, 0.0f), glyphs);
    EXPECT_LE(laid.x, maxWidth);
    for (const Font::PlacedGlyph& g : glyphs) {
        // One unit of slack is allowed on both sides for glyph boxes that reach slightly past the
        // line.
        EXPECT_GE(g.Min.x, -1.0f);
        EXPECT_LE(g.Max.x, maxWidth + 1.0f);
    }
    // Glyph centres fall into one cluster per line.
    std::vector<float> centres;
    for (const Font::PlacedGlyph& g : glyphs) {
        centres.push_back((g.Min.y + g.Max.y) * 0.5f);
    }
    std::sort(centres.begin(), centres.end());
    int lines = 1;
    for (std::size_t i = 1; i < centres.size(); ++i) {
        // Once sorted, centres on the same line lie close together, and a jump of more than 0.6 of
        // the size (12 units here) starts a new line.
        lines += centres[i] - centres[i - 1] > size * 0.6f ? 1 : 0;
    }
    EXPECT_EQ(lines, 3);
    // A word longer than the line is cut rather than overflowing.
    glyphs.clear();
    // Twelve signs without a space offer no word break, and the width holds only about five
    // characters.
    font.Layout("$$$$$$$$$$$$", Font::LayoutDesc{.Size = size, .MaxWidth = maxWidth}, Vec2(0.0f, -1000.0f),
                Vec2(maxWidth, 0.0f), glyphs);
    for (const Font::PlacedGlyph& g : glyphs) {
        EXPECT_LE(g.Max.x, maxWidth + 1.0f);
    }
}

TEST_F(FontTest, CentredTextSitsInTheMiddleOfItsBox) {
    const Font& font = Bold();
    std::vector<Font::PlacedGlyph> glyphs;
    font.Layout("$100", Font::LayoutDesc{.Size = 30.0f, .Horizontal = Font::HorizontalAlign::Center,
                                         .Vertical = Font::VerticalAlign::Middle},
                Vec2(0.0f), Vec2(400.0f, 100.0f), glyphs);
    ASSERT_FALSE(glyphs.empty());
    // The limits start far outside the box, so the first glyph replaces all four.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Font::PlacedGlyph& g : glyphs) {
        left = std::min(left, g.Min.x);
        right = std::max(right, g.Max.x);
        bottom = std::min(bottom, g.Min.y);
        top = std::max(top, g.Max.y);
    }
    // Centred means equal margins: if the text began at 170 in this 400 wide box, it should end
    // near 230, give or take 4.
    EXPECT_NEAR(left, 400.0f - right, 4.0f);
    EXPECT_NEAR(bottom, 100.0f - top, 8.0f);
}

// Text painted into pictures on the CPU reads the font's coverage, so a
// font used only that way never holds its atlas's texels; when the atlas is
// asked for them it paints white texels whose alpha is that coverage.
TEST_F(FontTest, TheAtlasIsPaintedFromTheCoverageOnlyWhenAskedFor) {
    const Font& font = Bold();
    ASSERT_TRUE(font.HasGlyphs());
    Engine::PixelCanvas canvas(120, 40);
    canvas.DrawText(font, "$50", Vec2(4.0f, 4.0f), 32.0f, Engine::Colors::Black);
    // Must be checked before Pixels() is called below, since that call paints the atlas.
    EXPECT_FALSE(font.Atlas().HoldsPixels());
    int inked = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            inked += canvas.GetPixel(x, y).A > 0.5f ? 1 : 0;
        }
    }
    // Shows that the text really was drawn, so the empty atlas above is not just the result of
    // nothing having happened.
    EXPECT_GT(inked, 100);
    const std::vector<std::uint8_t>& texels = font.Atlas().Pixels();
    const std::vector<std::uint8_t>& coverage = font.Coverage();
    // Four bytes per texel against one coverage byte; the loop below also relies on this to stay
    // within bounds.
    ASSERT_EQ(texels.size(), coverage.size() * 4);
    // Mismatches are counted so that a bad atlas gives one failure, not one for every texel.
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        mismatches += texels[i * 4] == 255 && texels[i * 4 + 1] == 255 && texels[i * 4 + 2] == 255 &&
                              texels[i * 4 + 3] == coverage[i]
                          ? 0
                          : 1;
    }
    EXPECT_EQ(mismatches, 0u);
    // A blank atlas would match blank coverage perfectly, so some real ink is required too.
    EXPECT_GT(std::count_if(coverage.begin(), coverage.end(), [](std::uint8_t a) { return a > 0; }), 1000);
}

TEST_F(FontTest, MissingOrBrokenFontsFallBackToAnEmptyFontAndSaySo) {
    const Testing::ScratchFolder scratch("not-a-font");
    const std::filesystem::path junk = scratch / "money-arcade-not-a-font.ttf";
    {
        // The inner block closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream out(junk, std::ios::binary);
        out << "this is not a font, just some bytes";
    }
    auto broken = Font::Load(junk);
    ASSERT_FALSE(broken.IsOk());
    EXPECT_NE(broken.ErrorMessage().find("not a TrueType font"), std::string::npos);

    // Has to exist before LoadFirst runs in order to catch its messages.
    Engine::LogCapture capture(_log);
    // Both candidates fail, and the caller still gets a font object, not null, so it can lay out
    // text without a check.
    auto font = Font::LoadFirst({"/no/such/font.ttf", junk}, _log);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->HasGlyphs());
    EXPECT_TRUE(capture.ContainsText("No font could be loaded"));
    EXPECT_TRUE(capture.ContainsText("/no/such/font.ttf: cannot open the font file"));
    std::vector<Font::PlacedGlyph> glyphs;
    font->Layout("still fine", Font::LayoutDesc{}, Vec2(0.0f), Vec2(100.0f), glyphs);
    EXPECT_TRUE(glyphs.empty());
    std::filesystem::remove(junk);
}

TEST_F(FontTest, BrokenUtf8DoesNotStopTheLayout) {
    const Font& font = Bold();
    // Holds a two-byte lead followed by a byte that is never valid in UTF-8, then a three-byte
    // sequence cut off by the end of the string.
    const std::string text = std::string("ok") + "\xc3" + "\xff" + "ok" + "\xe2\x82";
    // Being wider than "okok" shows that measuring went on past the first bad bytes and that
    // broken bytes take up some width.
    EXPECT_GT(font.MeasureWidth(text, 10.0f), font.MeasureWidth("okok", 10.0f));
}

} // namespace
