#include "engine/render/QuadBatch.h"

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
    const QuadVertex corners[4] = {
        {Vec3(min.x, min.y, 0.0f), Vec2(uvMin.x, uvMin.y), tint, Vec2(-half.x, -half.y), outline},
        {Vec3(max.x, min.y, 0.0f), Vec2(uvMax.x, uvMin.y), tint, Vec2(half.x, -half.y), outline},
        {Vec3(max.x, max.y, 0.0f), Vec2(uvMax.x, uvMax.y), tint, Vec2(half.x, half.y), outline},
        {Vec3(min.x, max.y, 0.0f), Vec2(uvMin.x, uvMax.y), tint, Vec2(-half.x, half.y), outline},
    };
    const Shape shape = radialFill < 1.0f ? Shape::Radial : cornerRadius > 0.0f ? Shape::Rounded : Shape::Plain;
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
    const Vec3 x = (right * c + up * s) * (size.x * 0.5f);
    const Vec3 y = (up * c - right * s) * (size.y * 0.5f);
    AddQuad(Corners{centre - x - y, centre + x - y, centre + x + y, centre - x + y}, tint, texture, Vec2(0.0f), Vec2(1.0f), blend);
}

void QuadBatch::TransformFrom(std::size_t first, const Mat4& matrix) {
    for (std::size_t i = first; i < _vertices.size(); ++i) {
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
