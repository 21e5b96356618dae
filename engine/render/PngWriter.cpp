/*
 * Flips a bottom-first RGBA picture into PNG row order, encodes it in memory, then writes the
 * result to disk. Failures come back as a Status whose message starts with the path. Encoding
 * finishes before the file is opened, so a picture that cannot be encoded leaves an existing file
 * untouched.
 */
#include "engine/render/PngWriter.h"

#include "engine/crypto/Png.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>

namespace Engine {

Status WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The signs are tested first, so the casts see only positive sizes. A longer buffer is
    // accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return Status::Error(fmt::format("{}: no picture to write ({}x{})", path.string(), width, height));
    }
    // PNG rows go top-down.
    const auto stride = static_cast<std::size_t>(width) * 4;
    Crypto::Image image{.Width = width, .Height = height, .Pixels = Crypto::Bytes(stride * static_cast<std::size_t>(height))};
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 copies source row 2.
        const auto from = rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * stride);
        std::copy(from, from + static_cast<std::ptrdiff_t>(stride),
                  image.Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
    }
    const Result<Crypto::Bytes> encoded = Crypto::Png::Encode(image);
    if (!encoded) {
        return Status::Error(fmt::format("{}: {}", path.string(), encoded.ErrorMessage()));
    }
    // Every step is checked: a full disk takes the bytes into the buffer and
    // fails only at the flush or the close.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return Status::Error(fmt::format("{}: cannot be created ({})", path.string(), std::strerror(errno)));
    }
    const Crypto::Bytes& bytes = encoded.Value();
    // Cleared so an older error is not reported for this write.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Saved now because fclose may overwrite errno. The close runs even after a failed write, so
    // the handle is released.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // The earlier failure wins; if errno was not set, EIO stands in.
        const int error = !written ? writeError : errno;
        return Status::Error(fmt::format("{}: the PNG could not be written ({})", path.string(),
                                         std::strerror(error != 0 ? error : EIO)));
    }
    return OkStatus();
}

} // namespace Engine
