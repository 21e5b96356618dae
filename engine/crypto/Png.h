#pragma once

#include "engine/core/Result.h"
#include "engine/crypto/Base64.h"

namespace Engine::Crypto {

// An 8-bit RGBA picture, rows top to bottom.
struct Image {
    int Width = 0;
    int Height = 0;
    Bytes Pixels; // Width * Height * 4

    bool IsValid() const {
        return Width > 0 && Height > 0 && Pixels.size() == static_cast<std::size_t>(Width) * Height * 4;
    }
};

namespace Png {

// Downloads are outside input: the header is read and its size checked
// against these limits before any pixel is decoded.
struct Limits {
    std::size_t MaxBytes = 4 * 1024 * 1024;
    int MaxWidth = 2048;
    int MaxHeight = 2048;
};

Result<Bytes> Encode(const Image& image);
// Only PNG is accepted; anything else (or a PNG beyond the limits) is an error.
Result<Image> Decode(const Bytes& data, const Limits& limits = {});

} // namespace Png
} // namespace Engine::Crypto
