#pragma once

#include "engine/core/Color.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <memory>
#include <vector>

namespace Engine {

class Log;

// RGBA8 pixels kept on the CPU and copied to the GPU when first drawn (and
// again after MarkChanged). Rows go bottom-up, like GL textures.
//
// A texture painted from a source it can return to (a font's coverage, a
// banknote's face) may carry a painter. The renderer then frees the CPU copy
// once the GPU holds the pixels, and any later read (an upload after the GPU
// let the texture go, a lost context, a picture painted from it) paints them
// again first. Writing pixels makes the texture its own source again, so the
// painter is forgotten and the CPU copy stays.
class Texture {
public:
    // Fills rows (a whole number of rows, width * 4 bytes each, starting at
    // row firstRow) with exactly what the texture held there when the
    // painter was set. It may run any number of times, for any band of rows,
    // long after it was set: what it captures must live as long as the
    // texture.
    using Painter = std::function<void(std::span<std::uint8_t> rows, int firstRow)>;

    enum class Filter { Point, Bilinear };
    enum class Wrap { Clamp, Repeat };
    // Every GL ES 3 device takes 2048; bigger requests are refused here
    // before the driver sees them.
    static constexpr int MaxSize = 4096;

    // Fails for a side of 0, a negative one or one above MaxSize.
    static Result<std::unique_ptr<Texture>> Create(int width, int height, Color fill = Colors::Clear);
    // Like Create, but logs the error and hands back a small magenta
    // texture, so a bad size shows up on screen instead of crashing.
    static std::unique_ptr<Texture> CreateOrFallback(int width, int height, Log& log, Color fill = Colors::Clear);
    static std::unique_ptr<Texture> Magenta();
    // A texture whose pixels are first painted when something asks for them
    // (its first upload, say), and freed again once the GPU holds them.
    // Fails like Create.
    static Result<std::unique_ptr<Texture>> CreatePainted(int width, int height, Painter painter);

    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Filter GetFilter() const { return _filter; }
    void SetFilter(Filter filter) {
        _filter = filter;
        MarkChanged();
    }
    Wrap GetWrap() const { return _wrap; }
    void SetWrap(Wrap wrap) {
        _wrap = wrap;
        MarkChanged();
    }

    // width * height * 4 bytes; empty for a render texture. Both forms paint
    // a released copy back first; the writable one also forgets the painter.
    // The reference stays valid until the texture is next released.
    std::vector<std::uint8_t>& Pixels();
    const std::vector<std::uint8_t>& Pixels() const;
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;

    // The painter must reproduce the current pixels; the caller checks that
    // (a test of each painter compares its repaint with the original).
    void SetPainter(Painter painter) { _painter = std::move(painter); }
    bool HasPainter() const { return static_cast<bool>(_painter); }
    // Frees the CPU copy when a painter can bring it back, else keeps it.
    // Called by the renderer once the GPU holds the pixels.
    void ReleasePixels() const;
    bool HoldsPixels() const { return !_released; }
    // Rows firstRow to firstRow + out.size() / (width * 4) into out, from
    // the CPU copy or, when that has gone, from the painter without keeping
    // them: an upload a band at a time needs no whole copy.
    void PaintRows(int firstRow, std::span<std::uint8_t> out) const;

    void MarkChanged() { ++_revision; }
    std::uint32_t Revision() const { return _revision; }
    std::uint64_t Serial() const { return _serial; }
    virtual bool IsRenderTarget() const { return false; }

    // Fails for a side of 0, a negative one or one above MaxSize, as every
    // way of making a texture does.
    static Status CheckSize(int width, int height);

protected:
    Texture(int width, int height, bool withPixels);

private:
    int _width;
    int _height;
    Filter _filter = Filter::Bilinear;
    Wrap _wrap = Wrap::Clamp;
    void Repaint() const;

    // The CPU copy is a cache of the painter's work once one is set, so it
    // may come and go behind a const texture.
    mutable std::vector<std::uint8_t> _pixels;
    mutable bool _released = false;
    Painter _painter;
    std::uint64_t _serial;
    std::uint32_t _revision = 1;
};

} // namespace Engine
