#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Texture;

// One corner of a 2D (or billboard) quad. Local and Shape let the shader
// round the corners and cut a radial fill without extra geometry:
// Local is the corner's offset in pixels from the quad's centre, Shape is
// (half width, half height, corner radius, radial fill). A radial fill of
// 1 or more draws everything.
struct QuadVertex {
    Vec3 Position{0.0f};
    Vec2 UV{0.0f};
    Color Tint = Colors::White;
    Vec2 Local{0.0f};
    Vec4 Shape{1e6f, 1e6f, 0.0f, 2.0f};
};

// Quads collected in draw order and cut into runs that share a texture and
// blend mode, so each run is one draw call. Reuse one batch across frames
// (Clear keeps the memory) to stay free of allocation while drawing.
// Particles and painted masks can be drawn through the same list.
class QuadBatch {
public:
    enum class Blend { Alpha, Additive };
    // What the GPU works out at each pixel besides the colour: plain
    // rectangles nothing, rounded ones the distance to their corners,
    // radial fills an angle too. A run holds quads of one shape, so each
    // pixel pays only for its own.
    enum class Shape { Plain, Rounded, Radial };
    struct Run {
        const Engine::Texture* Image = nullptr; // nullptr: plain white
        Blend BlendMode = Blend::Alpha;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        Shape Cut = Shape::Plain;
    };
    struct Corners {
        Vec3 BottomLeft, BottomRight, TopRight, TopLeft;
    };

    void Clear();
    void Reserve(std::size_t quads);
    // An axis-aligned rectangle in pixels with optional rounded corners.
    void AddRect(const Vec2& min, const Vec2& max, const Color& tint, const Texture* texture = nullptr,
                 const Vec2& uvMin = Vec2(0.0f), const Vec2& uvMax = Vec2(1.0f), float cornerRadius = 0.0f,
                 float radialFill = 2.0f, Blend blend = Blend::Alpha);
    // Any four corners (billboards, rotated rectangles, world-space text).
    void AddQuad(const Corners& corners, const Color& tint, const Texture* texture, const Vec2& uvMin = Vec2(0.0f),
                 const Vec2& uvMax = Vec2(1.0f), Blend blend = Blend::Alpha);

    // A quad facing the camera: right and up are the camera's axes in the
    // world; rotation turns it in the view plane (degrees).
    void AddBillboard(const Vec3& centre, const Vec3& right, const Vec3& up, const Vec2& size, float rotation,
                      const Color& tint, const Texture* texture = nullptr, Blend blend = Blend::Alpha);

    // Moves the vertices from index first on through the matrix (a
    // world-space canvas built in canvas units).
    void TransformFrom(std::size_t first, const Mat4& matrix);

    const std::vector<QuadVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }
    bool IsEmpty() const { return _indices.empty(); }

private:
    // The whole rectangle a cell of it is cut from.
    struct RectFrame {
        Vec2 Min, Max, UvMin, UvMax;
        Color Tint;
        Vec4 Outline;
    };
    void AddCell(const RectFrame& frame, const Vec2& min, const Vec2& max, const Texture* texture, Blend blend,
                 Shape shape);
    void Push(const QuadVertex (&corners)[4], const Texture* texture, Blend blend, Shape shape);

    std::vector<QuadVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

} // namespace Engine
