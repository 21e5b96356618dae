/*
 * Checks how textures are created, written and repainted. Sizes outside the limits give an error
 * result or a logged fallback. A texture made with a painter gets its pixels when they are first
 * read, can let that copy go, and has it painted again at the next read. Writing to the pixels
 * ends this, because a repaint would lose the write.
 */
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(TextureTest, RefusesSizesOutsideTheLimits) {
    struct Case {
        int Width, Height;
        bool Ok;
    };
    // The sizes sit on both sides of each limit: 0 and -1 are refused while 1 passes, and MaxSize
    // passes while MaxSize + 1 is refused.
    const Case cases[] = {{1, 1, true},   {64, 32, true},   {0, 8, false},
                          {8, -1, false}, {Engine::Texture::MaxSize, 1, true}, {Engine::Texture::MaxSize + 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        auto created = Engine::Texture::Create(c.Width, c.Height);
        EXPECT_EQ(created.IsOk(), c.Ok);
        if (!c.Ok) {
            EXPECT_NE(created.ErrorMessage().find("outside"), std::string::npos);
        }
        // A render target has to accept and refuse the same sizes as a plain texture.
        auto target = Engine::RenderTexture::Create(c.Width, c.Height);
        EXPECT_EQ(target.IsOk(), c.Ok);
    }
}

TEST(TextureTest, BadSizeFallsBackToMagentaAndSaysSo) {
    Engine::Log log;
    // Silences the console for an error the test provokes; the capture still receives it.
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::LogCapture capture(log);
    auto texture = Engine::Texture::CreateOrFallback(0, 0, log);
    ASSERT_NE(texture, nullptr);
    // Pixel (1, 1) cannot belong to the 0x0 texture that was asked for, so the colour comes from
    // the fallback.
    EXPECT_EQ(texture->GetPixel(1, 1), (Engine::Color{1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(capture.ContainsText("Texture not created: texture size 0x0 is outside 1..4096"));
}

TEST(TextureTest, PixelsRoundTripAndChangesBumpTheRevision) {
    auto texture = std::move(Engine::Texture::Create(4, 4, Engine::Colors::Black)).Value();
    const auto revision = texture->Revision();
    texture->SetPixel(2, 3, Engine::Colors::Red);
    texture->SetPixel(9, 9, Engine::Colors::Red); // outside: ignored
    texture->MarkChanged();
    EXPECT_EQ(texture->GetPixel(2, 3), Engine::Colors::Red);
    // The swapped coordinates stay black, which a mix-up of x and y would break.
    EXPECT_EQ(texture->GetPixel(3, 2), Engine::Colors::Black);
    EXPECT_NE(texture->Revision(), revision);
}

// A painter of a texture `width` wide that writes a pattern no fresh
// texture holds, and counts its runs.
Engine::Texture::Painter Stripes(int& runs, int width) {
    // The counter is held by reference, so it must outlive the texture that keeps this painter.
    return [&runs, width](std::span<std::uint8_t> rows, int firstRow) {
        ++runs;
        const std::size_t first = static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(width) * 4;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The value depends on the byte's place in the whole texture, not in the span, so a
            // band matches the same rows of a full paint. At width 3, row 1 starts at byte 12,
            // which gets 12 * 37 + 11 = 455, stored as 199.
            rows[i] = static_cast<std::uint8_t>((first + i) * 37 + 11);
        }
    };
}

TEST(TextureTest, APaintedTextureLetsItsCopyGoAndPaintsTheSamePixelsBack) {
    int runs = 0;
    auto texture = std::move(Engine::Texture::CreatePainted(3, 2, Stripes(runs, 3))).Value();
    EXPECT_FALSE(texture->HoldsPixels()) << "painted before anything asked";
    EXPECT_EQ(runs, 0);
    // Reading through a const reference picks the const Pixels(); the writable one would count as
    // a change and drop the painter.
    const Engine::Texture& seen = *texture;
    const std::vector<std::uint8_t> original = seen.Pixels();
    ASSERT_EQ(original.size(), 3u * 2u * 4u);
    EXPECT_EQ(original[5], static_cast<std::uint8_t>(5 * 37 + 11));
    const auto revision = texture->Revision();
    texture->ReleasePixels();
    EXPECT_FALSE(texture->HoldsPixels());
    // Pixel (1, 1) of a texture 3 wide starts at byte (1 * 3 + 1) * 4 = 16.
    EXPECT_EQ(seen.GetPixel(1, 1), Engine::Color::FromBytes(original[16], original[17], original[18], original[19]));
    EXPECT_EQ(seen.Pixels(), original);
    // One run for the first Pixels() and one for GetPixel after the release; the second Pixels()
    // reads the copy that GetPixel brought back.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(texture->Revision(), revision) << "a repaint is the same picture, not a change";
    EXPECT_TRUE(texture->HasPainter());

    // A band of rows comes from the painter without the texture keeping it,
    // and from the copy while there is one; a band past the end is cut.
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "from the copy" : "from the painter");
        if (held) {
            (void)seen.Pixels();
        } else {
            texture->ReleasePixels();
        }
        // Room for two rows of 12 bytes, but from row 1 of 2 only one is left, so the second half
        // must stay zero.
        std::vector<std::uint8_t> band(3 * 4 * 2, 0);
        texture->PaintRows(1, band);
        EXPECT_TRUE(std::equal(band.begin(), band.begin() + 12, original.begin() + 12));
        EXPECT_TRUE(std::all_of(band.begin() + 12, band.end(), [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(texture->HoldsPixels(), held);
    }
}

TEST(TextureTest, ATextureWithoutAPainterOrWrittenSinceKeepsItsPixels) {
    enum class Write { None, ThroughPixels, ThroughSetPixel };
    struct Case {
        const char* Name;
        bool Painted;
        Write Writes;
    };
    const Case cases[] = {{"plain", false, Write::None},
                          {"painted, then written through Pixels()", true, Write::ThroughPixels},
                          {"painted, then written by SetPixel", true, Write::ThroughSetPixel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int runs = 0;
        auto texture = c.Painted ? std::move(Engine::Texture::CreatePainted(2, 2, Stripes(runs, 2))).Value()
                                 : std::move(Engine::Texture::Create(2, 2, Engine::Colors::Black)).Value();
        if (c.Writes == Write::ThroughPixels) {
            texture->Pixels()[0] = 1;
        } else if (c.Writes == Write::ThroughSetPixel) {
            texture->SetPixel(0, 0, Engine::Colors::Red);
        }
        const std::vector<std::uint8_t> written = std::as_const(*texture).Pixels();
        texture->ReleasePixels();
        EXPECT_TRUE(texture->HoldsPixels());
        // A written texture has lost its painter, so ReleasePixels has no way to get the pixels
        // back and must keep them.
        EXPECT_FALSE(texture->HasPainter());
        EXPECT_EQ(std::as_const(*texture).Pixels(), written);
    }
}

} // namespace
