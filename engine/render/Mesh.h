#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Triangles built in code: positions, normals and UVs, indexed. Front faces
// wind clockwise as seen from outside, the left-handed way; AddTriangle turns
// any triangle so that it faces along its vertices' normals.
//
// After changing Vertices or Indices by hand call MarkChanged(), so the GPU
// copy is refreshed on the next draw.
class Mesh {
public:
    struct Vertex {
        Vec3 Position{0.0f};
        Vec3 Normal{0.0f, 1.0f, 0.0f};
        Vec2 UV{0.0f};
        // Multiplies the material colour; white leaves it as it is.
        Color Tint = Colors::White;
    };

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv, const Color& tint = Colors::White);
    // Adds the triangle, swapping two corners when needed so it faces the
    // same way as the mean of its vertex normals.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Face normals averaged at each vertex.
    void RecalculateNormals();
    void Clear();

    // Axis-aligned bounds in the mesh's own space.
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;

    void MarkChanged() { ++_revision; }
    std::uint32_t Revision() const { return _revision; }
    // Unique for the life of the process; a GPU cache tells a new mesh at
    // an old address from the old one by it.
    std::uint64_t Serial() const { return _serial; }

private:
    std::uint64_t _serial;
    std::uint32_t _revision = 1;
};

} // namespace Engine
