#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
class Texture;

// A small CPU raster for drawing art in code: labels, icons, banknotes,
// button faces and backgrounds, cached as textures. Coordinates are pixels
// with the origin at the bottom left (the rows of a texture); shapes are
// anti-aliased over one pixel and composited over what is there.
class PixelCanvas {
public:
    enum class Direction { Vertical, Horizontal };

    PixelCanvas(int width, int height, Color fill = Colors::Clear);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color GetPixel(int x, int y) const;

    void Fill(const Color& color);
    void FillRect(const Vec2& min, const Vec2& max, const Color& color);
    void FillRoundedRect(const Vec2& min, const Vec2& max, float radius, const Color& color);
    // Colour runs from `from` (bottom or left) to `to` (top or right).
    void FillRoundedRectGradient(const Vec2& min, const Vec2& max, float radius, const Color& from, const Color& to,
                                 Direction direction = Direction::Vertical);
    void StrokeRoundedRect(const Vec2& min, const Vec2& max, float radius, float width, const Color& color);
    void FillCircle(const Vec2& centre, float radius, const Color& color);
    void FillCircleGradient(const Vec2& centre, float radius, const Color& inner, const Color& outer);
    void StrokeCircle(const Vec2& centre, float radius, float width, const Color& color);
    // A line with round caps.
    void DrawLine(const Vec2& from, const Vec2& to, float width, const Color& color);
    void FillPolygon(std::span<const Vec2> points, const Color& color);
    // Speckles the opaque pixels by up to +-amount brightness.
    void Noise(float amount, std::uint32_t seed);
    // Text from the font's atlas; position is the left end of the baseline
    // box's bottom, aligned as asked.
    void DrawText(const Font& font, std::string_view text, const Vec2& position, float size, const Color& color,
                  float horizontalAlign = 0.0f);
    // Draws another canvas over this one, scaled, with its bottom left at position.
    void Stamp(const PixelCanvas& other, const Vec2& position, float scale = 1.0f, const Color& tint = Colors::White);

    // A new texture of these pixels (owned by the caller).
    std::unique_ptr<Texture> ToTexture() const;
    // Writes the pixels into a texture of the same size and marks it changed.
    void CopyTo(Texture& texture) const;

    // What draws a picture on a fresh canvas. It runs again whenever the
    // texture it made needs its pixels back on the CPU, so it must draw the
    // same picture every time and capture only what outlives the texture.
    using Drawing = std::function<void(PixelCanvas&)>;
    // A texture drawn once by draw on a canvas of this size, which draws it
    // again instead of keeping its CPU copy once the GPU holds it (owned by
    // the caller).
    static std::unique_ptr<Texture> Painted(int width, int height, Drawing draw);

private:
    // Rows from firstRow on, as RGBA bytes, as far as rgba reaches.
    void CopyRows(int firstRow, std::span<std::uint8_t> rgba) const;
    // Blends colour over every pixel in the box by coverage from the
    // signed distance (negative inside).
    template <typename Distance, typename Shade>
    void Paint(Vec2 min, Vec2 max, Distance&& distance, Shade&& shade);
    void Blend(int x, int y, const Color& color, float coverage);

    int _width;
    int _height;
    std::vector<Color> _pixels;
};

} // namespace Engine
