/*
 * Checks how textures and render textures treat sizes at and beyond their limits, what the
 * fallback texture holds, and how pixel writes affect contents and revision. Create returns a
 * result to be asked for success first, while CreateOrFallback returns a texture and reports the
 * problem through the log.
 */
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureTest, RefusesSizesOutsideTheLimits) {
    struct Case {
        int Width, Height;
        bool Ok;
    };
    // Covers both edges: 1 and MaxSize pass, while 0, -1 and MaxSize + 1 fail. One bad side is
    // enough, as in 0x8.
    const Case cases[] = {{1, 1, true},   {64, 32, true},   {0, 8, false},
                          {8, -1, false}, {Engine::Texture::MaxSize, 1, true}, {Engine::Texture::MaxSize + 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        auto created = Engine::Texture::Create(c.Width, c.Height);
        EXPECT_EQ(created.IsOk(), c.Ok);
        if (!c.Ok) {
            EXPECT_NE(created.ErrorMessage().find("outside"), std::string::npos);
        }
        auto target = Engine::RenderTexture::Create(c.Width, c.Height);
        EXPECT_EQ(target.IsOk(), c.Ok);
    }
}

TEST(TextureTest, BadSizeFallsBackToMagentaAndSaysSo) {
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::LogCapture capture(log);
    auto texture = Engine::Texture::CreateOrFallback(0, 0, log);
    ASSERT_NE(texture, nullptr);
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
    // The mirrored position must stay black, which would catch x and y being swapped.
    EXPECT_EQ(texture->GetPixel(3, 2), Engine::Colors::Black);
    // Only a difference is required, so the revision may grow by any amount.
    EXPECT_NE(texture->Revision(), revision);
}

} // namespace
