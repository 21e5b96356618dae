#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// Triangles built in code: positions, normals and UVs, indexed. Front faces
// wind clockwise as seen from outside, the left-handed way; AddTriangle turns
// any triangle so that it faces along its vertices' normals.
//
// After changing Vertices or Indices by hand call MarkChanged(), so the GPU
// copy is refreshed on the next draw.
//
// A curved shape can carry coarser versions of itself (the primitives
// attach them), drawn where it is small on screen: ForScreenSize picks the
// coarsest whose distance from the true shape stays under a tolerance in
// pixels. They are dropped once the mesh no longer holds the triangles they
// were made for (edited by hand, or given other vertices).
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

    // A coarser version and its largest distance from the true shape, in
    // mesh units.
    struct Lod {
        // Shared by copies of this mesh; never changed once made.
        std::shared_ptr<const Mesh> Coarser;
        float Error = 0.0f;
    };
    // From finer to coarser; made for the triangles the mesh holds now.
    void SetLods(std::vector<Lod> lods);
    bool HasLods() const { return !_lods.empty(); }
    // This mesh, or the coarsest version whose error stays within
    // tolerancePixels when one mesh unit covers pixelsPerUnit pixels at the
    // mesh's nearest point. The result lives as long as this mesh.
    const Mesh& ForScreenSize(float pixelsPerUnit, float tolerancePixels) const;
    // The farthest vertex from the mesh's origin (0 with no LODs).
    float BoundingRadius() const { return _boundingRadius; }

    void MarkChanged() { ++_revision; }
    std::uint32_t Revision() const { return _revision; }
    // Unique for the life of the process; a GPU cache tells a new mesh at
    // an old address from the old one by it.
    std::uint64_t Serial() const { return _serial; }

private:
    std::uint64_t Fingerprint() const;

    std::uint64_t _serial;
    std::uint32_t _revision = 1;
    std::vector<Lod> _lods;
    float _boundingRadius = 0.0f;
    // What the LODs were made for, checked again whenever the revision moves.
    std::uint64_t _lodFingerprint = 0;
    mutable std::uint32_t _lodCheckedRevision = 0;
    mutable bool _lodsValid = false;
};

} // namespace Engine
