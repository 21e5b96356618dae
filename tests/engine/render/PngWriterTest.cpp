#include "engine/crypto/Png.h"
#include "engine/render/PngWriter.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(PngWriterTest, WritesTheRowsTopDownAndSaysWhenTheFileCannotBeWritten) {
    // Two rows, as GL reads them: the bottom (red) first.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    const Testing::ScratchFolder scratch("ma-png");
    const auto file = scratch / "two-rows.png";
    ASSERT_TRUE(Engine::WritePng(file, rgba, 1, 2));
    std::ifstream in(file, std::ios::binary);
    const Engine::Crypto::Bytes bytes((std::istreambuf_iterator<char>(in)), {});
    auto image = Engine::Crypto::Png::Decode(bytes);
    ASSERT_TRUE(image) << image.ErrorMessage();
    EXPECT_EQ(image.Value().Pixels[2], 255) << "the top row is the blue one";

    // A full disk takes the bytes and fails only at the flush.
    const Engine::Status full = Engine::WritePng("/dev/full", rgba, 1, 2);
    ASSERT_FALSE(full);
    EXPECT_NE(full.ErrorMessage().find("/dev/full"), std::string::npos) << full.ErrorMessage();
    EXPECT_FALSE(Engine::WritePng("/nonexistent-dir/x.png", rgba, 1, 2));
}

} // namespace
