/*
 * Draws shapes, backdrops, icons and banknotes onto pixel canvases and judges them by reading
 * pixels back. The art tests mostly use thresholds on colour and pixel counts instead of exact
 * images, so small changes to a drawing pass. Measure reduces a canvas to its coverage and mean
 * colour, and NotePainter adds the font that a banknote's value needs. The icon and banknote tests
 * also lay their pictures out on one sheet and write it as a PNG under the build's tests folder,
 * where a failed write fails the test.
 */
#include "engine/platform/BuildFolders.h"
#include "engine/log/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <utility>
#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Vec2;
namespace Art = Engine::Art;

// Plain average of the three channels, with no weighting for the eye and alpha ignored: pure green
// and pure blue both give 1/3.
float Brightness(const Color& c) { return (c.R + c.G + c.B) / 3.0f; }

// Mean colour of the opaque pixels and how many there are.
struct Coverage {
    int Opaque = 0;
    // Alpha starts at zero and Measure never adds to it, so only R, G and B of the mean carry
    // meaning.
    Color Mean{0, 0, 0, 0};
};
// Sums the colours of pixels more than half opaque, then divides by their number. Soft edge pixels
// at or below 0.5 alpha count neither as area nor as colour.
Coverage Measure(const PixelCanvas& canvas) {
    Coverage out;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.GetPixel(x, y);
            if (c.A > 0.5f) {
                ++out.Opaque;
                out.Mean.R += c.R;
                out.Mean.G += c.G;
                out.Mean.B += c.B;
            }
        }
    }
    // A canvas with no opaque pixel keeps a zero count and a black mean; dividing by zero here
    // would turn the mean into NaN.
    if (out.Opaque > 0) {
        out.Mean.R /= static_cast<float>(out.Opaque);
        out.Mean.G /= static_cast<float>(out.Opaque);
        out.Mean.B /= static_cast<float>(out.Opaque);
    }
    return out;
}

// Paints banknote faces onto canvases with the game's bold font for values.
class NotePainter {
public:
    NotePainter() : _fonts(QuietLog()), _font(&_fonts.Get(Engine::FontLibrary::Style::Bold)) {}

    // The face is taken by value, so setting the font leaves the caller's face alone. A ValueFont
    // set by the caller is overwritten.
    PixelCanvas Paint(Art::BanknoteFace face, int width, int height) const {
        face.ValueFont = _font;
        PixelCanvas canvas(width, height);
        Art::DrawBanknote(canvas, face, Vec2(0.0f), Vec2(static_cast<float>(width), static_cast<float>(height)));
        return canvas;
    }

private:
    // The log is a function static, built on the first call and alive until exit, so it outlives
    // the painters, which exist only inside a test. The lambda switches console output off before
    // anyone else can use the log.
    static Engine::Log& QuietLog() {
        static Engine::Log log = [] {
            Engine::Log quiet;
            quiet.SetConsoleLevel(Engine::Log::Level::Off);
            return quiet;
        }();
        return log;
    }

    // Must stay declared before _font: members are built in declaration order, and the constructor
    // asks this library for the font.
    Engine::FontLibrary _fonts;
    const Engine::Font* _font;
};

TEST(PixelCanvasTest, ShapesCoverWhatTheyShouldAndBlendAtTheEdge) {
    PixelCanvas canvas(40, 40, Engine::Colors::Black);
    canvas.FillCircle(Vec2(20.0f), 10.25f, Engine::Colors::Red);
    EXPECT_EQ(canvas.GetPixel(20, 20), Engine::Colors::Red);
    EXPECT_EQ(canvas.GetPixel(20, 35), Engine::Colors::Black);
    // The pixel the rim crosses is partly covered.
    const Color edge = canvas.GetPixel(30, 20); // its centre is 10.5 out
    // The rim lies at x = 20 + 10.25 = 30.25 and so cuts the pixel spanning 30 to 31. The bounds
    // only ask for a real mix of red and black, not for an exact coverage.
    EXPECT_GT(edge.R, 0.05f);
    EXPECT_LT(edge.R, 0.95f);

    canvas.FillRoundedRect(Vec2(0.0f), Vec2(40.0f), 12.0f, Engine::Colors::White.WithAlpha(0.5f));
    EXPECT_NEAR(canvas.GetPixel(20, 20).G, 0.5f, 0.01f);       // half white over red
    // The corner pixel's centre (0.5, 0.5) is about 16.3 away from the corner arc's centre (12,
    // 12), well beyond the radius of 12.
    EXPECT_EQ(canvas.GetPixel(0, 0), Engine::Colors::Black);   // the rounded corner leaves it
}

TEST(PixelCanvasTest, GradientRunsFromBottomToTop) {
    PixelCanvas canvas(8, 100);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(8.0f, 100.0f), 0.0f, Engine::Colors::Black, Engine::Colors::White);
    // Pixel centres explain the limits: row 2 sits at 2.5 / 100 = 0.025, row 97 at 0.975 and row
    // 50 at 0.505 of the way up.
    EXPECT_LT(Brightness(canvas.GetPixel(4, 2)), 0.05f);
    EXPECT_GT(Brightness(canvas.GetPixel(4, 97)), 0.95f);
    EXPECT_NEAR(Brightness(canvas.GetPixel(4, 50)), 0.5f, 0.02f);
}

TEST(PixelCanvasTest, TextureGetsTheSamePixels) {
    PixelCanvas canvas(4, 2, Engine::Colors::Blue);
    // Columns 0 and 1 turn green and columns 2 and 3 stay blue, so a copy mirrored left to right
    // would fail both pixel checks below.
    canvas.FillRect(Vec2(0.0f), Vec2(2.0f, 2.0f), Engine::Colors::Green);
    auto texture = canvas.ToTexture();
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->GetPixel(0, 1), Engine::Colors::Green);
    EXPECT_EQ(texture->GetPixel(3, 0), Engine::Colors::Blue);
}

// A back wall fills its texture to the corners (no rounding, no clear
// pixel for the scene behind to show through), shades upwards, and carries
// its details over the shading.
TEST(ProceduralArtTest, BackdropFillsToTheCornersAndCarriesItsDetails) {
    const Color bottom = Color::FromHex(0x102030);
    const Color top = Color::FromHex(0xd0e0f0);
    auto plain = Art::BackdropTexture(16, 64, bottom, top);
    auto dotted = Art::BackdropTexture(16, 64, bottom, top, [](PixelCanvas& canvas) {
        canvas.FillRect(Vec2(6.0f, 30.0f), Vec2(10.0f, 34.0f), Engine::Colors::Red);
    });
    ASSERT_EQ(plain->Width(), 16);
    ASSERT_EQ(plain->Height(), 64);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{15, 0}, std::pair{0, 63}, std::pair{15, 63}}) {
        EXPECT_FLOAT_EQ(plain->GetPixel(x, y).A, 1.0f) << x << "," << y;
    }
    // The first and last row centres lie only 0.5 / 64 of the height inside the ends of the
    // gradient, which keeps them within the tolerance of the pure end colours.
    EXPECT_NEAR(Brightness(plain->GetPixel(8, 0)), Brightness(bottom), 0.02f);
    EXPECT_NEAR(Brightness(plain->GetPixel(8, 63)), Brightness(top), 0.02f);
    EXPECT_EQ(dotted->GetPixel(8, 32), Engine::Colors::Red);
    EXPECT_NE(plain->GetPixel(8, 32), Engine::Colors::Red);
    // Column 2 is left of the red patch, which starts at x = 6. The details may change only what
    // they paint over.
    EXPECT_EQ(dotted->GetPixel(2, 32), plain->GetPixel(2, 32));
}

TEST(ProceduralArtTest, EveryIconFillsItsBoxInItsOwnColours) {
    struct Case {
        Art::Icon Icon;
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        bool (*Looks)(const Color& mean); // the dominant hue
    };
    const Case cases[] = {
        {Art::Icon::Banknote, "banknote", [](const Color& m) { return m.G > m.R && m.G > m.B; }},
        {Art::Icon::Coin, "coin", [](const Color& m) { return m.R > m.B + 0.3f && m.G > m.B + 0.2f; }},
        {Art::Icon::Key, "key", [](const Color& m) { return m.R > m.B + 0.3f; }},
        {Art::Icon::Chest, "chest", [](const Color& m) { return m.R > m.G && m.G > m.B; }},
        {Art::Icon::Star, "star", [](const Color& m) { return m.R > m.B + 0.3f && m.G > m.B + 0.2f; }},
        {Art::Icon::Hand, "hand", [](const Color& m) { return m.R > m.B; }},
        {Art::Icon::CheckMark, "check mark", [](const Color& m) { return m.G > m.R && m.G > m.B; }},
        {Art::Icon::Cross, "cross", [](const Color& m) { return m.R > m.G + 0.2f; }},
        {Art::Icon::Video, "video", [](const Color& m) { return m.B > m.G + 0.2f && m.R > m.G; }},
    };
    // One 64 pixel cell per icon, side by side: nine icons make a sheet of 576 by 64.
    PixelCanvas gallery(64 * static_cast<int>(std::size(cases)), 64);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        PixelCanvas canvas(64, 64);
        Art::DrawIcon(canvas, cases[i].Icon, Vec2(0.0f), Vec2(64.0f));
        const Coverage coverage = Measure(canvas);
        // An eighth of the box is 512 of its 4096 pixels.
        EXPECT_GT(coverage.Opaque, 64 * 64 / 8);  // not empty
        EXPECT_LT(coverage.Opaque, 64 * 64);      // not a plain square
        EXPECT_TRUE(cases[i].Looks(coverage.Mean));
        gallery.Stamp(canvas, Vec2(64.0f * static_cast<float>(i), 0.0f));
    }
    auto texture = gallery.ToTexture();
    // The checks in the loop do not stop the test, so the sheet is written even when an icon fails
    // and can be looked at.
    const auto path = std::filesystem::path(Engine::Platform::BinaryFolder()) / "tests" / "art_icons.png";
    EXPECT_TRUE(Engine::WritePng(path, texture->Pixels(), texture->Width(), texture->Height()).IsOk());
}

// Every doodle and every counterfeit flaw is a look of its own: each differs
// from the clean face (or the genuine note under ultraviolet) and from every
// other by a clear patch, and a flaw never shows without the lamp.
TEST(ProceduralArtTest, EachDoodleAndEachFlawIsItsOwnLook) {
    constexpr int W = 160;
    constexpr int H = 80;
    const NotePainter painter;
    auto draw = [&](const Art::BanknoteFace& face) { return painter.Paint(face, W, H); };
    // Counts the pixels whose most different colour channel is off by more than 0.1. Alpha is
    // ignored, and b is read at a's coordinates, so both canvases must have the same size.
    auto differing = [](const PixelCanvas& a, const PixelCanvas& b) {
        int count = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color p = a.GetPixel(x, y);
                const Color q = b.GetPixel(x, y);
                count += std::max({std::abs(p.R - q.R), std::abs(p.G - q.G), std::abs(p.B - q.B)}) > 0.1f ? 1 : 0;
            }
        }
        return count;
    };
    // Compares each look with the plain note and, with j starting at i + 1, each pair once: five
    // doodles give 5 + 10 comparisons. At 160 by 80 the limits are 256 pixels against the plain
    // note and 128 between two looks.
    auto expectDistinct = [&](const PixelCanvas& plain, const std::vector<PixelCanvas>& looks, const char* what) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            EXPECT_GT(differing(plain, looks[i]), W * H / 50) << what << " " << i << " against the plain note";
            for (std::size_t j = i + 1; j < looks.size(); ++j) {
                EXPECT_GT(differing(looks[i], looks[j]), W * H / 100) << what << " " << i << " against " << j;
            }
        }
    };
    using Art::CounterfeitFlaw;
    using Art::DoodleStyle;
    std::vector<PixelCanvas> doodles;
    for (DoodleStyle style : {DoodleStyle::Scribble, DoodleStyle::Moustache, DoodleStyle::Hearts, DoodleStyle::Signature,
                              DoodleStyle::CrossedOut}) {
        // The seed is the same for each style, so a difference between two doodles comes from the
        // style alone.
        doodles.push_back(draw({.Doodled = true, .Seed = 4, .Doodle = style}));
    }
    expectDistinct(draw({}), doodles, "doodle");
    std::vector<PixelCanvas> flaws;
    const PixelCanvas bare = draw({});
    for (CounterfeitFlaw flaw : {CounterfeitFlaw::GlowingPaper, CounterfeitFlaw::MissingStrip, CounterfeitFlaw::WrongTint,
                                 CounterfeitFlaw::Blurred, CounterfeitFlaw::WrongPortrait, CounterfeitFlaw::Misprint}) {
        flaws.push_back(draw({.UnderUltraviolet = true, .Counterfeit = true, .Flaw = flaw}));
        EXPECT_EQ(differing(bare, draw({.Counterfeit = true, .Flaw = flaw})), 0) << "flaw " << static_cast<int>(flaw);
    }
    // The baseline is the genuine note under the lamp. Measured against the bare note, the lamp's
    // own change would count as part of the flaw.
    expectDistinct(draw({.UnderUltraviolet = true}), flaws, "flaw");
}

TEST(ProceduralArtTest, BanknoteFacesAreToldApartAtAGlance) {
    constexpr int W = 240;
    constexpr int H = 120;
    const NotePainter painter;
    auto draw = [&](const Art::BanknoteFace& face) { return painter.Paint(face, W, H); };
    const PixelCanvas clean = draw({.Value = 100});
    const PixelCanvas doodled = draw({.Value = 100, .Doodled = true, .Seed = 3});
    const PixelCanvas genuineUv = draw({.Value = 100, .UnderUltraviolet = true});
    const PixelCanvas fakeUv = draw({.Value = 100, .UnderUltraviolet = true, .Counterfeit = true});
    const PixelCanvas fifty = draw({.Value = 50});

    // Scribbles add marker blue where the clean note has none.
    auto markerPixels = [](const PixelCanvas& note) {
        int count = 0;
        for (int y = 0; y < note.Height(); ++y) {
            for (int x = 0; x < note.Width(); ++x) {
                const Color c = note.GetPixel(x, y);
                // Blue has to lead both other channels by a wide margin, so grey, white and green
                // pixels do not count as marker.
                count += c.B > c.R + 0.4f && c.B > c.G + 0.3f ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(markerPixels(clean), 0);
    EXPECT_GT(markerPixels(doodled), 200);
    // Under ultraviolet the counterfeit glows; the genuine note stays dark.
    EXPECT_GT(Brightness(Measure(fakeUv).Mean), Brightness(Measure(genuineUv).Mean) + 0.3f);
    // Different values print different numerals.
    int differing = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            differing += std::abs(clean.GetPixel(x, y).G - fifty.GetPixel(x, y).G) > 0.2f ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 100);

    // Two notes each way with 10 pixel gaps around them: 240 * 2 + 30 = 510 wide and 120 * 2 + 30
    // = 270 high. As y grows upwards, the notes at H + 20 form the upper row.
    PixelCanvas sheet(W * 2 + 30, H * 2 + 30, Color::FromHex(0x123d27));
    sheet.Stamp(clean, Vec2(10.0f, H + 20.0f));
    sheet.Stamp(doodled, Vec2(W + 20.0f, H + 20.0f));
    sheet.Stamp(genuineUv, Vec2(10.0f, 10.0f));
    sheet.Stamp(fakeUv, Vec2(W + 20.0f, 10.0f));
    auto texture = sheet.ToTexture();
    const auto path = std::filesystem::path(Engine::Platform::BinaryFolder()) / "tests" / "art_banknotes.png";
    EXPECT_TRUE(Engine::WritePng(path, texture->Pixels(), texture->Width(), texture->Height()).IsOk());
}

} // namespace
