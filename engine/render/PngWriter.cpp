/*
 * Writes an RGBA buffer as a PNG through stb_image_write, whose implementation is compiled into
 * this translation unit with internal linkage.
 */
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <fmt/format.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

Status WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The signs are tested before the product, so a negative size is never converted to a huge
    // unsigned one. A buffer longer than needed is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return Status::Error(fmt::format("{}: no picture to write ({}x{})", path.string(), width, height));
    }
    // PNG rows go top-down.
    const auto stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(stride * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from input row 2, row 1 from row 1 and row 2 from row
        // 0.
        const auto from = rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * stride);
        std::copy(from, from + static_cast<std::ptrdiff_t>(stride), flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
    }
    // stb returns 0 on failure.
    if (stbi_write_png(path.string().c_str(), width, height, 4, flipped.data(), static_cast<int>(stride)) == 0) {
        return Status::Error(fmt::format("{}: the PNG could not be written", path.string()));
    }
    return OkStatus();
}

} // namespace Engine
