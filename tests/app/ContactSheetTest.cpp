#include "app/ContactSheet.h"

#include <gtest/gtest.h>

namespace {

using App::ContactSheet;
using Engine::Crypto::Image;

Image Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.Pixels.insert(image.Pixels.end(), {r, g, b, 255});
    }
    return image;
}

std::array<int, 3> At(const Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.Width + x) * 4;
    return {image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]};
}

TEST(ContactSheetTest, PicturesFillAGridInOrderWithTheirNamesUnderThem) {
    const ContactSheet::Layout layout{.Columns = 2, .CellWidth = 60, .LabelHeight = 20, .Margin = 4};
    auto sheet = ContactSheet::Compose({{"red", Solid(120, 240, 255, 0, 0)},
                                        {"green", Solid(60, 120, 0, 255, 0)},
                                        {"wide", Solid(240, 120, 0, 0, 255)}},
                                       layout);
    ASSERT_TRUE(sheet) << sheet.ErrorMessage();
    const Image& image = sheet.Value();
    // Two columns of 60 and three margins; cells as tall as a portrait picture
    // scaled to 60 wide (120) plus its label, in two rows.
    EXPECT_EQ(image.Width, 4 + 2 * (60 + 4));
    EXPECT_EQ(image.Height, 4 + 2 * (120 + 20 + 4));
    EXPECT_EQ(At(image, 4 + 30, 4 + 60), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(At(image, 4 + 64 + 30, 4 + 60), (std::array<int, 3>{0, 255, 0}));
    // The wide picture keeps its shape: 60 x 30 at the top of its cell.
    const int secondRow = 4 + 144;
    EXPECT_EQ(At(image, 4 + 30, secondRow + 15), (std::array<int, 3>{0, 0, 255}));
    EXPECT_NE(At(image, 4 + 30, secondRow + 60), (std::array<int, 3>{0, 0, 255}));

    // The label strip under the first picture has lighter text pixels on the dark ground.
    int lit = 0;
    for (int y = 4 + 120; y < 4 + 140; ++y) {
        for (int x = 4; x < 64; ++x) {
            lit += At(image, x, y)[0] > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 10);
}

TEST(ContactSheetTest, NothingOrABrokenPictureIsAnError) {
    EXPECT_FALSE(ContactSheet::Compose({}, {}));
    Image broken{10, 10, {}};
    auto sheet = ContactSheet::Compose({{"broken", broken}}, {});
    ASSERT_FALSE(sheet);
    EXPECT_NE(sheet.ErrorMessage().find("broken"), std::string::npos);
}

} // namespace
