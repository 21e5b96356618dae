#pragma once

#include "engine/core/Color.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Log;

// RGBA8 pixels kept on the CPU and copied to the GPU when first drawn (and
// again after MarkChanged). Rows go bottom-up, like GL textures.
class Texture {
public:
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

    // width * height * 4 bytes; empty for a render texture.
    std::vector<std::uint8_t>& Pixels() { return _pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;

    void MarkChanged() { ++_revision; }
    std::uint32_t Revision() const { return _revision; }
    std::uint64_t Serial() const { return _serial; }
    virtual bool IsRenderTarget() const { return false; }

protected:
    Texture(int width, int height, bool withPixels);
    // Shared by Texture::Create and RenderTexture::Create.
    static Status CheckSize(int width, int height);

private:
    int _width;
    int _height;
    Filter _filter = Filter::Bilinear;
    Wrap _wrap = Wrap::Clamp;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _serial;
    std::uint32_t _revision = 1;
};

} // namespace Engine
