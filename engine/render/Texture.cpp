/*
 * Keeps a texture's RGBA bytes in memory and repaints them on demand when a painter is set. The
 * released flag drives this: while it is set the pixel vector holds nothing usable, and both forms
 * of Pixels call Repaint before handing it out. Writing goes through the non-const Pixels, which
 * also drops the painter, while reading leaves it in place. PaintRows is the one reader that works
 * from a released texture without restoring the whole copy.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

// Starts at 1, so 0 is not handed out. Relaxed order is enough because callers need only distinct
// numbers, not an ordering of other memory.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Rounds to the nearest byte instead of cutting off: 0.5 becomes 127.5 and so 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

} // namespace

Status Texture::CheckSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > MaxSize || height > MaxSize) {
        return Status::Error(fmt::format("texture size {}x{} is outside 1..{}", width, height, MaxSize));
    }
    return OkStatus();
}


// Does not check the size, so callers run CheckSize first. Without pixels the vector stays empty,
// as render textures and painted ones need.
Texture::Texture(int width, int height, bool withPixels) : _width(width), _height(height), _serial(NextSerial()) {
    if (withPixels) {
        _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    }
}

Result<std::unique_ptr<Texture>> Texture::Create(int width, int height, Color fill) {
    using R = Result<std::unique_ptr<Texture>>;
    if (Status size = CheckSize(width, height); !size) {
        return R::Error(size.ErrorMessage());
    }
    // The constructor is protected, so make_unique could not reach it.
    std::unique_ptr<Texture> texture(new Texture(width, height, true));
    const std::uint8_t rgba[4] = {ToByte(fill.R), ToByte(fill.G), ToByte(fill.B), ToByte(fill.A)};
    for (std::size_t i = 0; i < texture->_pixels.size(); i += 4) {
        std::copy(rgba, rgba + 4, texture->_pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return R::Ok(std::move(texture));
}

Result<std::unique_ptr<Texture>> Texture::CreatePainted(int width, int height, Painter painter) {
    using R = Result<std::unique_ptr<Texture>>;
    if (Status size = CheckSize(width, height); !size) {
        return R::Error(size.ErrorMessage());
    }
    std::unique_ptr<Texture> texture(new Texture(width, height, false));
    texture->_painter = std::move(painter);
    // Starting out as released makes the first read run the painter, which therefore has to be
    // callable.
    texture->_released = true;
    return R::Ok(std::move(texture));
}

std::unique_ptr<Texture> Texture::Magenta() {
    // A 4x4 size passes CheckSize, so the value is taken without a test.
    return std::move(Create(4, 4, Color{1.0f, 0.0f, 1.0f, 1.0f})).Value();
}

std::unique_ptr<Texture> Texture::CreateOrFallback(int width, int height, Log& log, Color fill) {
    auto created = Create(width, height, fill);
    if (!created) {
        log.Error(fmt::format("Texture not created: {}; using the magenta fallback", created.ErrorMessage()));
        return Magenta();
    }
    return std::move(created).Value();
}

std::vector<std::uint8_t>& Texture::Pixels() {
    // Must come before the painter is dropped, or a released copy could not be brought back.
    Repaint();
    _painter = nullptr;
    return _pixels;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    Repaint();
    return _pixels;
}

void Texture::ReleasePixels() const {
    // Without a painter this does nothing, as the pixels could not be restored.
    if (_painter && !_released) {
        _pixels = {};
        _released = true;
    }
}

void Texture::Repaint() const {
    if (!_released) {
        return;
    }
    // Zeroed first, so bytes the painter leaves alone read as transparent black.
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    _painter(_pixels, 0);
    // Cleared only after the painter returns; if it throws, the next read paints again.
    _released = false;
}

void Texture::PaintRows(int firstRow, std::span<std::uint8_t> out) const {
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    const std::size_t begin = static_cast<std::size_t>(std::clamp(firstRow, 0, _height)) * row;
    // Cuts the request to whole rows and to what is left of the texture. In a 4x4 texture a row is
    // 16 bytes; asking from row 3 with 40 bytes gives min(32, 64 - 48) = 16, one row. A start at
    // or past the height gives 0.
    const std::size_t size = std::min(out.size() / row * row, static_cast<std::size_t>(_height) * row - begin);
    if (!_released) {
        std::copy_n(_pixels.begin() + static_cast<std::ptrdiff_t>(begin), size, out.begin());
    } else if (size > 0) {
        // Passes the clamped row, not firstRow, so a negative start paints from row 0.
        _painter(out.first(size), static_cast<int>(begin / row));
    }
}

void Texture::SetPixel(int x, int y, Color color) {
    std::vector<std::uint8_t>& pixels = Pixels();
    // The empty test catches render textures, where coordinates can be in range with no bytes
    // behind them.
    if (x < 0 || y < 0 || x >= _width || y >= _height || pixels.empty()) {
        return;
    }
    // Four bytes per pixel, row by row: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
    p[0] = ToByte(color.R);
    p[1] = ToByte(color.G);
    p[2] = ToByte(color.B);
    p[3] = ToByte(color.A);
}

Color Texture::GetPixel(int x, int y) const {
    // The const form keeps the painter, so a released texture can be released again after this
    // read.
    const std::vector<std::uint8_t>& pixels = Pixels();
    if (x < 0 || y < 0 || x >= _width || y >= _height || pixels.empty()) {
        return Colors::Clear;
    }
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

} // namespace Engine
