#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void QuadBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void QuadBatch::Reserve(std::size_t quads) {
    _vertices.reserve(quads * 4);
    _indices.reserve(quads * 6);
}

void QuadBatch::AddRect(const Vec2& min, const Vec2& max, const Color& tint, const Texture* texture, const Vec2& uvMin,
                        const Vec2& uvMax, float cornerRadius, float radialFill, Blend blend) {
    const Vec2 half = (max - min) * 0.5f;
    const Vec4 outline(half.x, half.y, cornerRadius, radialFill);
    const Shape shape = radialFill < 1.0f ? Shape::Radial : cornerRadius > 0.0f ? Shape::Rounded : Shape::Plain;
    const RectFrame frame{min, max, uvMin, uvMax, tint, outline};
    // A large rounded rectangle is its rim, where the corners and the
    // smoothed edges need their distance worked out at each pixel, around
    // a plain middle where the shape covers every pixel fully: the middle
    // goes in a plain run. The cells share their edges exactly, so each
    // pixel is still drawn once, as the whole rectangle would draw it.
    // edge: how far in the rounded corners and the half-unit smoothing reach.
    const float edge = std::max(cornerRadius, 0.5f);
    if (shape != Shape::Rounded || half.x <= edge || half.y <= edge) {
        AddCell(frame, min, max, texture, blend, shape);
        return;
    }
    const float xs[] = {min.x, min.x + 0.5f, min.x + edge, max.x - edge, max.x - 0.5f, max.x};
    const float ys[] = {min.y, min.y + 0.5f, min.y + edge, max.y - edge, max.y - 0.5f, max.y};
    const auto cell = [&](int x0, int y0, int x1, int y1, Shape cut) {
        AddCell(frame, Vec2(xs[x0], ys[y0]), Vec2(xs[x1], ys[y1]), texture, blend, cut);
    };
    // The middle: a band from side to side and the two between it and the
    // top and bottom rims.
    cell(1, 2, 4, 3, Shape::Plain);
    cell(2, 1, 3, 2, Shape::Plain);
    cell(2, 3, 3, 4, Shape::Plain);
    // The rim: four corners and the four edges' outer half unit.
    cell(0, 0, 2, 2, Shape::Rounded);
    cell(3, 0, 5, 2, Shape::Rounded);
    cell(0, 3, 2, 5, Shape::Rounded);
    cell(3, 3, 5, 5, Shape::Rounded);
    cell(0, 2, 1, 3, Shape::Rounded);
    cell(4, 2, 5, 3, Shape::Rounded);
    cell(2, 0, 3, 1, Shape::Rounded);
    cell(2, 4, 3, 5, Shape::Rounded);
}

void QuadBatch::AddCell(const RectFrame& frame, const Vec2& min, const Vec2& max, const Texture* texture, Blend blend,
                        Shape shape) {
    const Vec2 centre = (frame.Min + frame.Max) * 0.5f;
    const Vec2 size = frame.Max - frame.Min;
    const auto corner = [&](float x, float y) {
        const Vec2 at(x, y);
        const Vec2 t = (at - frame.Min) / size;
        return QuadVertex{Vec3(x, y, 0.0f), frame.UvMin + (frame.UvMax - frame.UvMin) * t, frame.Tint, at - centre,
                          frame.Outline};
    };
    const QuadVertex corners[4] = {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y),
                                   corner(min.x, max.y)};
    Push(corners, texture, blend, shape);
}

void QuadBatch::AddQuad(const Corners& c, const Color& tint, const Texture* texture, const Vec2& uvMin, const Vec2& uvMax,
                        Blend blend) {
    const QuadVertex corners[4] = {
        {c.BottomLeft, Vec2(uvMin.x, uvMin.y), tint},
        {c.BottomRight, Vec2(uvMax.x, uvMin.y), tint},
        {c.TopRight, Vec2(uvMax.x, uvMax.y), tint},
        {c.TopLeft, Vec2(uvMin.x, uvMax.y), tint},
    };
    Push(corners, texture, blend, Shape::Plain);
}

void QuadBatch::AddBillboard(const Vec3& centre, const Vec3& right, const Vec3& up, const Vec2& size, float rotation,
                             const Color& tint, const Texture* texture, Blend blend) {
    const float radians = rotation * MathUtil::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Half-length edge vectors, turned from right towards up: at 90 degrees x points along up and
    // y along minus right.
    const Vec3 x = (right * c + up * s) * (size.x * 0.5f);
    const Vec3 y = (up * c - right * s) * (size.y * 0.5f);
    AddQuad(Corners{centre - x - y, centre + x - y, centre + x + y, centre - x + y}, tint, texture, Vec2(0.0f), Vec2(1.0f), blend);
}

void QuadBatch::TransformFrom(std::size_t first, const Mat4& matrix) {
    for (std::size_t i = first; i < _vertices.size(); ++i) {
        // The resulting w is dropped without a divide, so the matrix has to be affine. Only
        // positions change.
        _vertices[i].Position = Vec3(matrix * Vec4(_vertices[i].Position, 1.0f));
    }
}

void QuadBatch::Push(const QuadVertex (&corners)[4], const Texture* texture, Blend blend, Shape shape) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners, corners + 4);
    const auto first = static_cast<std::uint32_t>(_indices.size());
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), quad, quad + 6);
    if (_runs.empty() || _runs.back().Image != texture || _runs.back().BlendMode != blend || _runs.back().Cut != shape) {
        _runs.push_back(Run{texture, blend, first, 0, shape});
    }
    _runs.back().IndexCount += 6;
}

} // namespace Engine
