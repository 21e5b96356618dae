/*
 * Rasterises shapes, text and other canvases into an array of float colours with straight alpha.
 * Shapes describe themselves to Paint as a signed distance and a colour function; Paint turns
 * distance into coverage and passes it to Blend, which composites one pixel. Text and stamps work
 * out their own pixels and call Blend directly, while Fill and Noise change the array without
 * blending. Values become bytes only in CopyRows, which serves both the first upload and the
 * redraws a painted texture asks for later.
 */
#include "engine/render/PixelCanvas.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// q measures how far p lies beyond the box shrunk by radius, so corners come out round. With half
// (10, 5), radius 2 and p 12 to the right of centre, q is (4, -3), its positive part has length 4,
// and the result is 2 pixels outside. The min term matters only inside the shrunk box, where the
// first term is 0.
float RoundedBoxDistance(const Vec2& p, const Vec2& centre, const Vec2& half, float radius) {
    const Vec2 q = glm::abs(p - centre) - (half - Vec2(radius));
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A segment of zero length takes t = 0, which avoids dividing by zero and gives the distance
    // to the point a.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The clamp comes first because blended or tinted colours may leave 0 to 1 and would wrap in the
// cast. A value of 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

} // namespace

// The pixel count uses the clamped members, not the arguments, so _width and _height must stay
// declared before _pixels. A canvas has at least one pixel.
PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : _width(std::clamp(width, 1, Texture::MaxSize)), _height(std::clamp(height, 1, Texture::MaxSize)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill) {}

Color PixelCanvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Colors::Clear;
    }
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

// Source-over blending with straight alpha, hence the division by outA. Half-covered opaque red
// over a pixel of alpha 0 gives a = 0.5, outA = 0.5 and R = 0.5 / 0.5 = 1: the edge keeps its full
// colour and only its alpha drops. Points off the canvas are ignored, so callers need not clip.
void PixelCanvas::Blend(int x, int y, const Color& color, float coverage) {
    const float a = color.A * coverage;
    if (a <= 0.0f || x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    Color& dst = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    const float outA = a + dst.A * (1.0f - a);
    if (outA <= 0.0f) {
        dst = Colors::Clear;
        return;
    }
    const float keep = dst.A * (1.0f - a);
    dst = Color{(color.R * a + dst.R * keep) / outA, (color.G * a + dst.G * keep) / outA, (color.B * a + dst.B * keep) / outA, outA};
}

// Coverage falls from 1 to 0 as the distance at the pixel's centre goes from -0.5 to 0.5. A right
// edge at x = 10 leaves pixel 9 full (centre 9.5, distance -0.5) and pixel 10 empty, so edges on
// whole pixels stay sharp; an edge at 10.25 gives pixel 10 a coverage of 0.25.
template <typename Distance, typename Shade>
void PixelCanvas::Paint(Vec2 min, Vec2 max, Distance&& distance, Shade&& shade) {
    // The box grows by a pixel on each side to take in partly covered edge pixels, then is cut to
    // the canvas. A shape wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1.0f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1.0f)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(max.x + 1.0f)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(max.y + 1.0f)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(x, y, shade(p), coverage);
            }
        }
    }
}

void PixelCanvas::Fill(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), color); }

void PixelCanvas::FillRect(const Vec2& min, const Vec2& max, const Color& color) { FillRoundedRect(min, max, 0.0f, color); }

void PixelCanvas::FillRoundedRect(const Vec2& min, const Vec2& max, float radius, const Color& color) {
    FillRoundedRectGradient(min, max, radius, color, color);
}

void PixelCanvas::FillRoundedRectGradient(const Vec2& min, const Vec2& max, float radius, const Color& from, const Color& to,
                                          Direction direction) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // A radius above half the shorter side is cut to it, giving a pill shape. max must not lie
    // below min on either axis, since std::clamp needs its upper bound to be no less than its
    // lower.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Paint(
        min, max, [&](const Vec2& p) { return RoundedBoxDistance(p, centre, half, r); },
        [&](const Vec2& p) {
            // The divisor is at least one pixel, so a box without extent does not divide by zero.
            // Sampling at centres means the ends are not quite reached: in a box 10 high the
            // bottom row has t = 0.05.
            const float t = direction == Direction::Vertical ? (p.y - min.y) / std::max(1.0f, max.y - min.y)
                                                             : (p.x - min.x) / std::max(1.0f, max.x - min.x);
            return Color::Lerp(from, to, t);
        });
}

void PixelCanvas::StrokeRoundedRect(const Vec2& min, const Vec2& max, float radius, float width, const Color& color) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Shifting the distance by half the width puts the whole stroke inside the box. With width 4,
    // distances 0 and -4 both map to 0 (the two edges) and -2 maps to -2 (the middle), so min and
    // max still bound what is painted.
    Paint(
        min, max, [&](const Vec2& p) { return std::abs(RoundedBoxDistance(p, centre, half, r) + width * 0.5f) - width * 0.5f; },
        [&](const Vec2&) { return color; });
}

void PixelCanvas::FillCircle(const Vec2& centre, float radius, const Color& color) {
    FillCircleGradient(centre, radius, color, color);
}

void PixelCanvas::FillCircleGradient(const Vec2& centre, float radius, const Color& inner, const Color& outer) {
    Paint(
        centre - Vec2(radius), centre + Vec2(radius), [&](const Vec2& p) { return glm::length(p - centre) - radius; },
        [&](const Vec2& p) { return Color::Lerp(inner, outer, glm::length(p - centre) / std::max(radius, 1e-3f)); });
}

// The stroke is centred on the radius, unlike that of StrokeRoundedRect: radius 10 with width 4
// covers 8 to 12, so the painted box must reach past the radius.
void PixelCanvas::StrokeCircle(const Vec2& centre, float radius, float width, const Color& color) {
    Paint(
        centre - Vec2(radius + width), centre + Vec2(radius + width),
        [&](const Vec2& p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; },
        [&](const Vec2&) { return color; });
}

// The distance to a segment, less half the width, is what rounds the caps. Equal end points draw a
// disc.
void PixelCanvas::DrawLine(const Vec2& from, const Vec2& to, float width, const Color& color) {
    const float half = width * 0.5f;
    Paint(
        glm::min(from, to) - Vec2(half), glm::max(from, to) + Vec2(half),
        [&](const Vec2& p) { return SegmentDistance(p, from, to) - half; }, [&](const Vec2&) { return color; });
}

// The outline closes itself from the last point to the first and may be concave. The size of the
// distance comes from the nearest edge and its sign from an even-odd crossing count, so areas
// enclosed twice are left empty. Each pixel of the bounding box visits every edge.
void PixelCanvas::FillPolygon(std::span<const Vec2> points, const Color& color) {
    if (points.size() < 3) {
        return;
    }
    Vec2 min = points[0];
    Vec2 max = points[0];
    for (const Vec2& p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Paint(
        min, max,
        [&](const Vec2& p) {
            float nearest = 1e30f;
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2& a = points[i];
                const Vec2& b = points[j];
                nearest = std::min(nearest, SegmentDistance(p, a, b));
                // Counts edges crossed by a ray going right from p. Comparing with > at both ends
                // counts a corner shared by a rising pair of edges once, and skips horizontal
                // edges, so b.y - a.y is not zero in the division.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        },
        [&](const Vec2&) { return color; });
}

void PixelCanvas::Noise(float amount, std::uint32_t seed) {
    std::uint32_t state = seed * 747796405u + 2891336453u;
    for (Color& c : _pixels) {
        // A small xorshift: the same seed always speckles the same way.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state has already advanced, so the speckle at a pixel depends on its index and the
        // seed, not on which other pixels are transparent.
        if (c.A <= 0.0f) {
            continue;
        }
        // The low 16 bits become -1 to 1, scaled by amount. One n for all three channels shifts
        // brightness rather than hue, until a channel clamps.
        const float n = (static_cast<float>(state & 0xffff) / 65535.0f * 2.0f - 1.0f) * amount;
        c.R = std::clamp(c.R + n, 0.0f, 1.0f);
        c.G = std::clamp(c.G + n, 0.0f, 1.0f);
        c.B = std::clamp(c.B + n, 0.0f, 1.0f);
    }
}

// horizontalAlign is the share of the measured width that lies left of position: a text 80 wide at
// x = 100 with 0.5 starts at x = 60. Glyphs are sampled from the font's coverage bytes, one per
// atlas texel, and blended in the given colour.
void PixelCanvas::DrawText(const Font& font, std::string_view text, const Vec2& position, float size, const Color& color,
                           float horizontalAlign) {
    std::vector<Font::PlacedGlyph> glyphs;
    const float width = font.MeasureWidth(text, size);
    const Vec2 origin(position.x - width * horizontalAlign, position.y);
    font.Layout(text, Font::LayoutDesc{.Size = size}, origin, origin + Vec2(width, size * 1.2f), glyphs);
    // The font's coverage, not its atlas: the atlas's CPU copy may have
    // gone to the GPU.
    const Texture& atlas = font.Atlas();
    const auto& coverage = font.Coverage();
    const int aw = atlas.Width();
    const int ah = atlas.Height();
    if (coverage.size() != static_cast<std::size_t>(aw) * static_cast<std::size_t>(ah)) {
        return; // no glyphs to paint
    }
    auto coverageAt = [&](float u, float v) {
        // Bilinear, from the alpha of the white atlas.
        const float fx = u * static_cast<float>(aw) - 0.5f;
        const float fy = v * static_cast<float>(ah) - 0.5f;
        // floor, not a plain cast, keeps the weights right below zero: fx = -0.3 gives ix = -1 and
        // tx = 0.7, and both neighbours then clamp to texel 0.
        const int ix = static_cast<int>(std::floor(fx));
        const int iy = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(ix);
        const float ty = fy - static_cast<float>(iy);
        auto at = [&](int x, int y) {
            x = std::clamp(x, 0, aw - 1);
            y = std::clamp(y, 0, ah - 1);
            return static_cast<float>(coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(aw) + static_cast<std::size_t>(x)]) / 255.0f;
        };
        const float bottom = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
        const float top = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
        return bottom + (top - bottom) * ty;
    };
    for (const Font::PlacedGlyph& g : glyphs) {
        const int x0 = std::max(0, static_cast<int>(std::floor(g.Min.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(g.Min.y)));
        const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(g.Max.x)));
        const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(g.Max.y)));
        const Vec2 span = g.Max - g.Min;
        // A glyph without area has nothing to paint and would divide by zero below.
        if (span.x <= 0.0f || span.y <= 0.0f) {
            continue;
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 t = (Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - g.Min) / span;
                // Pixel centres outside the glyph's box are skipped, which keeps uv between UvMin
                // and UvMax instead of running into neighbouring atlas content.
                if (t.x < 0.0f || t.y < 0.0f || t.x > 1.0f || t.y > 1.0f) {
                    continue;
                }
                const Vec2 uv = g.UvMin + (g.UvMax - g.UvMin) * t;
                Blend(x, y, color, coverageAt(uv.x, uv.y));
            }
        }
    }
}

// Nearest-pixel scaling, with position floored to whole pixels. At scale 2, target columns 0 and 1
// both read source column 0; at 0.5, a source 5 wide fills ceil(2.5) = 3 columns from 0, 2 and 4.
void PixelCanvas::Stamp(const PixelCanvas& other, const Vec2& position, float scale, const Color& tint) {
    if (scale <= 0.0f) {
        return;
    }
    const int w = static_cast<int>(std::ceil(static_cast<float>(other._width) * scale));
    const int h = static_cast<int>(std::ceil(static_cast<float>(other._height) * scale));
    const int ox = static_cast<int>(std::floor(position.x));
    const int oy = static_cast<int>(std::floor(position.y));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color src = other.GetPixel(static_cast<int>(static_cast<float>(x) / scale), static_cast<int>(static_cast<float>(y) / scale));
            Blend(ox + x, oy + y, Color{src.R * tint.R, src.G * tint.G, src.B * tint.B, src.A * tint.A}, 1.0f);
        }
    }
}

std::unique_ptr<Texture> PixelCanvas::ToTexture() const {
    // The size passed is already within 1 to Texture::MaxSize from the constructor, and the Result
    // is unwrapped at once.
    auto texture = std::move(Texture::Create(_width, _height)).Value();
    CopyTo(*texture);
    return texture;
}

void PixelCanvas::CopyTo(Texture& texture) const {
    // Nothing is written, and the texture is not marked changed, when the sizes differ or it holds
    // no CPU pixels.
    if (texture.Width() != _width || texture.Height() != _height || texture.Pixels().empty()) {
        return;
    }
    CopyRows(0, texture.Pixels());
    texture.MarkChanged();
}

// The copy stops at whichever ends first, rgba or the canvas; bytes past the last row are left as
// they were. On a 4x4 canvas, firstRow 3 with 32 bytes gives first = 12 and count = min(8, 4) = 4.
// A firstRow at or past the height copies nothing.
void PixelCanvas::CopyRows(int firstRow, std::span<std::uint8_t> rgba) const {
    const std::size_t first = static_cast<std::size_t>(std::clamp(firstRow, 0, _height)) * static_cast<std::size_t>(_width);
    const std::size_t count = std::min(rgba.size() / 4, _pixels.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
        const Color& c = _pixels[first + i];
        rgba[i * 4] = ToByte(c.R);
        rgba[i * 4 + 1] = ToByte(c.G);
        rgba[i * 4 + 2] = ToByte(c.B);
        rgba[i * 4 + 3] = ToByte(c.A);
    }
}

std::unique_ptr<Texture> PixelCanvas::Painted(int width, int height, Drawing draw) {
    PixelCanvas canvas(width, height);
    // This first drawing must come before draw is moved into the painter below, which keeps its
    // own copies of the size and of draw and so does not depend on this canvas.
    draw(canvas);
    std::unique_ptr<Texture> texture = canvas.ToTexture();
    // The whole picture is drawn again for any band it is asked for; such
    // textures are small, and asked again only after the GPU let them go.
    texture->SetPainter([width, height, draw = std::move(draw)](std::span<std::uint8_t> rows, int firstRow) {
        PixelCanvas again(width, height);
        draw(again);
        again.CopyRows(firstRow, rows);
    });
    return texture;
}

} // namespace Engine
