/*
 * Turns RGBA images into PNG bytes in memory and back, using stb for the format itself. Encoding
 * collects the writer's output through a callback. Decoding goes from cheap checks to costly ones:
 * signature, file size, header dimensions, and only then the pixels, which are copied from stb's
 * buffer into the Image.
 */
#include "engine/crypto/Png.h"

// The stb implementations are compiled here only, and static, so that another
// file of the game that uses stb for its own purpose cannot clash with ours.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstring>

namespace Engine::Crypto::Png {
namespace {

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Matches stb's write callback. The context is the Bytes object that Encode passes in, and
// appending keeps the result right however many pieces the writer sends.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

Result<Bytes> Encode(const Image& image) {
    // The writer gets a bare pointer and reads Width * Height * 4 bytes from it, so a pixel buffer
    // of another size must be stopped here.
    if (!image.IsValid()) {
        return Result<Bytes>::Error("png encode: image is empty or its pixels do not match its size");
    }
    Bytes out;
    // The last argument is the row stride in bytes; rows lie back to back, so a 10-pixel row takes
    // 40.
    const int ok = stbi_write_png_to_func(AppendBytes, &out, image.Width, image.Height, 4, image.Pixels.data(),
                                          image.Width * 4);
    if (ok == 0) {
        return Result<Bytes>::Error("png encode: writer failed");
    }
    return Result<Bytes>::Ok(std::move(out));
}

Result<Image> Decode(const Bytes& data, const Limits& limits) {
    // The length is tested first so that memcmp does not read past the end of a short buffer.
    if (data.size() < sizeof(Signature) || std::memcmp(data.data(), Signature, sizeof(Signature)) != 0) {
        return Result<Image>::Error("png decode: not a PNG file");
    }
    if (data.size() > limits.MaxBytes) {
        return Result<Image>::Error("png decode: file of " + std::to_string(data.size()) + " bytes is too large");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    const auto* bytes = data.data();
    const int length = static_cast<int>(data.size());
    // Reads the dimensions without decoding pixels, so an oversized picture is refused before
    // memory for it is allocated.
    if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0) {
        return Result<Image>::Error(std::string("png decode: bad header: ") + stbi_failure_reason());
    }
    if (width <= 0 || height <= 0 || width > limits.MaxWidth || height > limits.MaxHeight) {
        return Result<Image>::Error("png decode: size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of bounds");
    }
    // The final 4 makes stb expand grey or RGB files to RGBA, while channels receives the count
    // stored in the file.
    stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return Result<Image>::Error(std::string("png decode: ") + stbi_failure_reason());
    }
    Image image;
    image.Width = width;
    image.Height = height;
    // The cast comes first so the whole product is computed as size_t. The buffer belongs to stb
    // and is freed once copied.
    image.Pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return Result<Image>::Ok(std::move(image));
}

} // namespace Engine::Crypto::Png
