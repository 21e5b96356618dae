#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace Engine {
namespace {

// Relaxed order is enough because only uniqueness matters, even across threads. Counting starts at
// 1, leaving 0 for a cache entry not yet filled.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Mesh::Mesh() : _serial(NextSerial()) {}

// A copy takes a fresh serial, so a cache can tell it from the source even if it later reuses the
// same address.
Mesh::Mesh(const Mesh& other)
    : Vertices(other.Vertices), Indices(other.Indices), _serial(NextSerial()), _lods(other._lods),
      _boundingRadius(other._boundingRadius), _lodFingerprint(other._lodFingerprint) {}

// The target keeps its own serial, so MarkChanged is what tells users of the old geometry to
// refresh.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        Vertices = other.Vertices;
        Indices = other.Indices;
        _lods = other._lods;
        _boundingRadius = other._boundingRadius;
        _lodFingerprint = other._lodFingerprint;
        _lodCheckedRevision = 0;
        MarkChanged();
    }
    return *this;
}

std::uint64_t Mesh::Fingerprint() const {
    // FNV-1a over the raw vertex and index bytes (a vertex is 12 floats, no padding).
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) {
            hash = (hash ^ p[i]) * 1099511628211ull;
        }
    };
    static_assert(sizeof(Vertex) == 12 * sizeof(float));
    mix(Vertices.data(), Vertices.size() * sizeof(Vertex));
    mix(Indices.data(), Indices.size() * sizeof(std::uint32_t));
    return hash;
}

// The radius is measured from the local origin, not from the centre of the bounds.
void Mesh::SetLods(std::vector<Lod> lods) {
    _lods = std::move(lods);
    _boundingRadius = 0.0f;
    for (const Vertex& vertex : Vertices) {
        _boundingRadius = std::max(_boundingRadius, glm::length(vertex.Position));
    }
    _lodFingerprint = Fingerprint();
    // Checked again on first use: a mesh is often shaped further by hand
    // before its first draw, without MarkChanged.
    _lodCheckedRevision = 0;
}

const Mesh& Mesh::ForScreenSize(float pixelsPerUnit, float tolerancePixels) const {
    if (_lods.empty()) {
        return *this;
    }
    // Hashing the whole mesh is costly, so the answer is kept per revision.
    if (_lodCheckedRevision != _revision) {
        _lodCheckedRevision = _revision;
        _lodsValid = Fingerprint() == _lodFingerprint;
    }
    if (!_lodsValid) {
        return *this;
    }
    const Mesh* chosen = this;
    // Levels must run from finest to coarsest, as the first one over tolerance ends the search.
    // With errors 0.01 and 0.05, 50 pixels per unit and a tolerance of 1, the first gives 0.5 and
    // is taken, the second gives 2.5 and stops.
    for (const Lod& lod : _lods) {
        if (lod.Error * pixelsPerUnit > tolerancePixels) {
            break;
        }
        chosen = lod.Coarser.get();
    }
    return *chosen;
}

std::uint32_t Mesh::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv, const Color& tint) {
    Vertices.push_back(Vertex{position, normal, uv, tint});
    return static_cast<std::uint32_t>(Vertices.size() - 1);
}

// The vertices must already exist with their normals set, since these decide the winding: a face
// pointing against their sum has two corners swapped.
void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3& pa = Vertices[a].Position;
    const Vec3& pb = Vertices[b].Position;
    const Vec3& pc = Vertices[c].Position;
    const Vec3 face = glm::cross(pb - pa, pc - pa);
    const Vec3 wanted = Vertices[a].Normal + Vertices[b].Normal + Vertices[c].Normal;
    if (glm::dot(face, wanted) < 0.0f) {
        std::swap(b, c);
    }
    Indices.push_back(a);
    Indices.push_back(b);
    Indices.push_back(c);
}

void Mesh::RecalculateNormals() {
    for (Vertex& v : Vertices) {
        v.Normal = Vec3(0.0f);
    }
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        Vertex& a = Vertices[Indices[i]];
        Vertex& b = Vertices[Indices[i + 1]];
        Vertex& c = Vertices[Indices[i + 2]];
        // The cross product's length is twice the triangle's area, so larger faces weigh more in
        // the shared normals.
        const Vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
        a.Normal += face;
        b.Normal += face;
        c.Normal += face;
    }
    for (Vertex& v : Vertices) {
        const float length = glm::length(v.Normal);
        // Unused vertices and cancelled sums have no direction to normalise, so they point up.
        v.Normal = length > 1e-12f ? v.Normal / length : Vectors::Up;
    }
    MarkChanged();
}

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    MarkChanged();
}

Vec3 Mesh::BoundsMin() const {
    if (Vertices.empty()) {
        return Vec3(0.0f);
    }
    Vec3 result(std::numeric_limits<float>::max());
    for (const Vertex& v : Vertices) {
        result = glm::min(result, v.Position);
    }
    return result;
}

Vec3 Mesh::BoundsMax() const {
    if (Vertices.empty()) {
        return Vec3(0.0f);
    }
    // lowest() is the most negative float; min() is a tiny positive one and would spoil
    // all-negative bounds.
    Vec3 result(std::numeric_limits<float>::lowest());
    for (const Vertex& v : Vertices) {
        result = glm::max(result, v.Position);
    }
    return result;
}

} // namespace Engine
