#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace Engine::Primitives {
namespace {

constexpr float TwoPi = 2.0f * MathUtil::Pi;

// Rows of vertices from base on, each row long, joined into quads.
void JoinGrid(Mesh& mesh, std::uint32_t base, int rows, int row) {
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < row; ++i) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(j * row + i);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + static_cast<std::uint32_t>(row);
            const std::uint32_t d = c + 1;
            mesh.AddTriangle(a, c, d);
            mesh.AddTriangle(a, d, b);
        }
    }
}

// A flat grid: origin is the corner at uv (0, 0), u and v span the sides.
void AddGrid(Mesh& mesh, const Vec3& origin, const Vec3& u, const Vec3& v, const Vec3& normal, int cells) {
    const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
    const int row = cells + 1;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(cells);
            const float t = static_cast<float>(j) / static_cast<float>(cells);
            mesh.AddVertex(origin + u * s + v * t, normal, Vec2(s, t));
        }
    }
    JoinGrid(mesh, base, row, row);
}

// Rows of rings joined into quads; ring r has columns + 1 vertices (the
// seam is doubled so UVs can wrap).
void JoinRings(Mesh& mesh, std::uint32_t base, int rings, int columns) {
    // The vertices must already be stored ring after ring from base, with the same column count in
    // each. The last column joins to the doubled seam vertex, not back to column 0, so the texture
    // doesn't run backwards across that strip.
    const int row = columns + 1;
    for (int r = 0; r + 1 < rings; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(r * row + c);
            const std::uint32_t b = a + 1;
            const std::uint32_t d = a + static_cast<std::uint32_t>(row);
            const std::uint32_t e = d + 1;
            const Vec3& pa = mesh.Vertices[a].Position;
            // Skip the zero-area half of a quad at a pole.
            if (glm::length(mesh.Vertices[b].Position - pa) > 1e-7f) {
                mesh.AddTriangle(a, b, e);
            }
            if (glm::length(mesh.Vertices[d].Position - mesh.Vertices[e].Position) > 1e-7f) {
                mesh.AddTriangle(a, e, d);
            }
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddCap(Mesh& mesh, float radius, float y, float facing, int segments) {
    const Vec3 normal(0.0f, facing, 0.0f);
    // The cap has its own vertices even where the rim matches the side's, because its normals are
    // flat and its UVs differ. Sharing them would smooth away the hard edge.
    const std::uint32_t centre = mesh.AddVertex(Vec3(0.0f, y, 0.0f), normal, Vec2(0.5f));
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float x = std::cos(angle);
        const float z = std::sin(angle);
        // The UVs trace a circle inscribed in the unit square: angle 0 maps to (1, 0.5) and a
        // quarter turn to (0.5, 1).
        mesh.AddVertex(Vec3(x * radius, y, z * radius), normal, Vec2(0.5f + x * 0.5f, 0.5f + z * 0.5f));
    }
    for (int i = 0; i < segments; ++i) {
        mesh.AddTriangle(centre, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i + 1));
    }
}

} // namespace

Mesh Box(const BoxDesc& desc) {
    Mesh mesh;
    const Vec3 h = desc.Size * 0.5f;
    struct Face {
        Vec3 Normal, U, V;
    };
    const Face faces[] = {
        {Vectors::Right, Vectors::Forward, Vectors::Up}, {Vectors::Left, Vectors::Back, Vectors::Up},
        {Vectors::Up, Vectors::Right, Vectors::Forward}, {Vectors::Down, Vectors::Right, Vectors::Back},
        {Vectors::Forward, Vectors::Left, Vectors::Up},  {Vectors::Back, Vectors::Right, Vectors::Up},
    };
    for (const Face& f : faces) {
        // The products are per component, so a unit axis picks out the matching half side. For
        // Size (2, 4, 6) the top face has centre (0, 2, 0), u = (2, 0, 0) and v = (0, 0, 6), and
        // its grid starts at (-1, 2, -3). Faces share no vertices, giving 24 in all, so each keeps
        // its own normal.
        const Vec3 centre = f.Normal * h;
        const Vec3 u = f.U * h * 2.0f;
        const Vec3 v = f.V * h * 2.0f;
        AddGrid(mesh, centre - u * 0.5f - v * 0.5f, u, v, f.Normal, 1);
    }
    return mesh;
}

static Mesh BuildRoundedBox(const RoundedBoxDesc& desc) {
    const Vec3 h = desc.Size * 0.5f;
    const float radius = std::clamp(desc.Radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (radius <= 1e-5f) {
        return Box(BoxDesc{.Size = desc.Size});
    }
    const int segments = std::max(1, desc.Segments);
    const Vec3 inner = h - Vec3(radius);
    // Grid coordinates along one face axis from -1 to 1 of the half size:
    // dense in the rounded bands, one span across the flat middle.
    auto axisStops = [&](float half, float flatHalf) {
        std::vector<float> stops;
        for (int k = segments; k >= 0; --k) {
            stops.push_back(-flatHalf - (half - flatHalf) * std::sin(MathUtil::Pi * 0.5f * static_cast<float>(k) / static_cast<float>(segments)));
        }
        for (int k = 0; k <= segments; ++k) {
            const float value = flatHalf + (half - flatHalf) * std::sin(MathUtil::Pi * 0.5f * static_cast<float>(k) / static_cast<float>(segments));
            if (k == 0 && flatHalf <= 1e-6f) {
                continue; // the two bands meet in the middle
            }
            stops.push_back(value);
        }
        return stops;
    };
    Mesh mesh;
    struct Face {
        int Axis; // 0 x, 1 y, 2 z
        float Sign;
        int UAxis, VAxis;
        float USign, VSign;
    };
    const Face faces[] = {
        {0, 1, 2, 1, 1, 1},  {0, -1, 2, 1, -1, 1}, {1, 1, 0, 2, 1, 1},
        {1, -1, 0, 2, 1, -1}, {2, 1, 0, 1, -1, 1}, {2, -1, 0, 1, 1, 1},
    };
    for (const Face& f : faces) {
        const std::vector<float> us = axisStops(h[f.UAxis], inner[f.UAxis]);
        const std::vector<float> vs = axisStops(h[f.VAxis], inner[f.VAxis]);
        const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
        for (float vv : vs) {
            for (float uu : us) {
                Vec3 p(0.0f);
                p[f.Axis] = h[f.Axis] * f.Sign;
                p[f.UAxis] = uu * f.USign;
                p[f.VAxis] = vv * f.VSign;
                const Vec3 core = glm::clamp(p, -inner, inner);
                Vec3 normal = p - core;
                const float length = glm::length(normal);
                normal = length > 1e-7f ? normal / length : Vec3(0.0f);
                if (length <= 1e-7f) {
                    normal[f.Axis] = f.Sign;
                }
                const Vec2 uv((uu / h[f.UAxis] + 1.0f) * 0.5f, (vv / h[f.VAxis] + 1.0f) * 0.5f);
                mesh.AddVertex(core + normal * radius, normal, uv);
            }
        }
        JoinGrid(mesh, base, static_cast<int>(vs.size()), static_cast<int>(us.size()));
    }
    return mesh;
}

Mesh Plane(const PlaneDesc& desc) {
    Mesh mesh;
    const Vec3 u(desc.Size.x, 0.0f, 0.0f);
    const Vec3 v(0.0f, 0.0f, desc.Size.y);
    // AddGrid divides by the cell count, so zero or negative subdivisions become 1.
    AddGrid(mesh, -u * 0.5f - v * 0.5f, u, v, Vectors::Up, std::max(1, desc.Subdivisions));
    return mesh;
}

Mesh Quad(const QuadDesc& desc) {
    Mesh mesh;
    const Vec3 u(desc.Size.x, 0.0f, 0.0f);
    const Vec3 v(0.0f, desc.Size.y, 0.0f);
    AddGrid(mesh, -u * 0.5f - v * 0.5f, u, v, Vectors::Back, 1);
    return mesh;
}

static Mesh BuildCylinder(const CylinderDesc& desc) {
    Mesh mesh;
    const int segments = std::max(3, desc.Segments);
    const float half = desc.Height * 0.5f;
    const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (int r = 0; r < 2; ++r) {
        const float y = r == 0 ? -half : half;
        for (int i = 0; i <= segments; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = TwoPi * s;
            const Vec3 normal(std::cos(angle), 0.0f, std::sin(angle));
            mesh.AddVertex(Vec3(normal.x * desc.Radius, y, normal.z * desc.Radius), normal, Vec2(s, static_cast<float>(r)));
        }
    }
    JoinRings(mesh, base, 2, segments);
    AddCap(mesh, desc.Radius, half, 1.0f, segments);
    AddCap(mesh, desc.Radius, -half, -1.0f, segments);
    return mesh;
}

static Mesh BuildCone(const ConeDesc& desc) {
    Mesh mesh;
    const int segments = std::max(3, desc.Segments);
    const float half = desc.Height * 0.5f;
    // The side normal leans up by the slope of the side.
    const float slope = desc.Height > 0.0f ? desc.Radius / desc.Height : 0.0f;
    const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i <= segments; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(segments);
            // The apex gets one vertex per column, at the middle of its
            // span, so each side triangle is lit with its own normal.
            const float angle = TwoPi * (r == 1 ? s + 0.5f / static_cast<float>(segments) : s);
            const Vec3 normal = glm::normalize(Vec3(std::cos(angle), slope, std::sin(angle)));
            const Vec3 position = r == 0 ? Vec3(std::cos(angle) * desc.Radius, -half, std::sin(angle) * desc.Radius)
                                         : Vec3(0.0f, half, 0.0f);
            mesh.AddVertex(position, normal, Vec2(s, static_cast<float>(r)));
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < segments; ++i) {
        mesh.AddTriangle(base + static_cast<std::uint32_t>(i), base + static_cast<std::uint32_t>(i + 1),
                         base + static_cast<std::uint32_t>(row + i));
    }
    AddCap(mesh, desc.Radius, -half, -1.0f, segments);
    return mesh;
}

// One row of vertices around a round shape's axis at the polar angle (0 at
// the top), raised by lift, on texture row v.
static void AddLatitude(Mesh& mesh, float polar, float radius, float lift, float v, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = TwoPi * u;
        const Vec3 normal(std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle));
        mesh.AddVertex(normal * radius + Vec3(0.0f, lift, 0.0f), normal, Vec2(u, v));
    }
}

static Mesh BuildSphere(const SphereDesc& desc) {
    Mesh mesh;
    const int segments = std::max(3, desc.Segments);
    const int rings = std::max(2, desc.Rings);
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        AddLatitude(mesh, MathUtil::Pi * v, desc.Radius, 0.0f, 1.0f - v, segments);
    }
    JoinRings(mesh, 0, rings + 1, segments);
    return mesh;
}

static Mesh BuildCapsule(const CapsuleDesc& desc) {
    Mesh mesh;
    const int segments = std::max(3, desc.Segments);
    const int capRings = std::max(1, desc.Rings);
    const float radius = desc.Radius;
    const float half = std::max(0.0f, desc.Height * 0.5f - radius); // half the straight part
    const float total = 2.0f * half + MathUtil::Pi * radius;       // pole-to-pole arc length
    // Top cap rows 0..capRings, then the bottom cap starting again at its
    // equator, so the straight part is the band between the two equators.
    for (int cap = 0; cap < 2; ++cap) {
        for (int k = 0; k <= capRings; ++k) {
            const float polar = MathUtil::Pi * 0.5f * (static_cast<float>(k) / static_cast<float>(capRings) + static_cast<float>(cap));
            const float offset = cap == 0 ? half : -half;
            const float arc = cap == 0 ? polar * radius : polar * radius + 2.0f * half;
            AddLatitude(mesh, polar, radius, offset, total > 0.0f ? 1.0f - arc / total : 0.0f, segments);
        }
    }
    JoinRings(mesh, 0, 2 * (capRings + 1), segments);
    return mesh;
}

static Mesh BuildTorus(const TorusDesc& desc) {
    Mesh mesh;
    const int segments = std::max(3, desc.Segments);
    const int tube = std::max(3, desc.TubeSegments);
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float around = TwoPi * u;
        const Vec3 centre(std::cos(around) * desc.Radius, 0.0f, std::sin(around) * desc.Radius);
        const Vec3 outward(std::cos(around), 0.0f, std::sin(around));
        for (int j = 0; j <= tube; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(tube);
            const float angle = TwoPi * v;
            const Vec3 normal = outward * std::cos(angle) + Vectors::Up * std::sin(angle);
            mesh.AddVertex(centre + normal * desc.TubeRadius, normal, Vec2(u, v));
        }
    }
    JoinRings(mesh, 0, segments + 1, tube);
    return mesh;
}

namespace {

// How far a circle of the radius drawn with this many straight segments
// strays from the true circle at most (the middle of each chord).
float ChordError(float radius, int segments) {
    return radius * (1.0f - std::cos(MathUtil::Pi / static_cast<float>(segments)));
}

// Halves the segment count per step down to floor, stopping where nothing
// would change any more.
int Halved(int segments, int floor) { return std::max(floor, segments / 2); }

// Attaches the coarser versions made by build for each desc of the ladder
// (finest first) with their errors.
template <typename Desc, typename Build, typename Coarsen, typename Error>
Mesh WithLods(const Desc& desc, Build build, Coarsen coarsen, Error error) {
    Mesh mesh = build(desc);
    std::vector<Mesh::Lod> lods;
    Desc current = desc;
    // Each step must at least halve a count; four steps cover any size.
    for (int step = 0; step < 4; ++step) {
        Desc next = coarsen(current);
        Mesh coarser = build(next);
        if (coarser.TriangleCount() >= (lods.empty() ? mesh : *lods.back().Coarser).TriangleCount()) {
            break;
        }
        lods.push_back(Mesh::Lod{std::make_shared<const Mesh>(std::move(coarser)), error(next)});
        current = next;
    }
    mesh.SetLods(std::move(lods));
    return mesh;
}

// The ladder of a shape round about its axis: each step halves the segments
// around it, to no fewer than eight, and is off by their chord.
template <typename Desc>
Desc FewerAround(Desc d) {
    d.Segments = Halved(d.Segments, 8);
    return d;
}

template <typename Desc>
float AroundError(const Desc& d) {
    return ChordError(d.Radius, std::max(3, d.Segments));
}

template <typename Desc, typename Build>
Mesh RoundWithLods(const Desc& desc, Build build) {
    return WithLods(desc, build, FewerAround<Desc>, AroundError<Desc>);
}

// The same for a round shape with rings, which halve too, to no fewer than
// RingFloor; PerCircle spans of LeastRings rings or more make a full circle,
// and a step is off by the larger chord error of the two. The steps are
// template arguments: passed as a captured struct, the browser's compiler
// read garbage for them and built a sphere of millions of rings.
template <int RingFloor, int PerCircle, int LeastRings, typename Desc, typename Build>
Mesh RingedWithLods(const Desc& desc, Build build) {
    return WithLods(
        desc, build,
        [](Desc d) {
            d = FewerAround(d);
            d.Rings = Halved(d.Rings, RingFloor);
            return d;
        },
        [](const Desc& d) { return std::max(AroundError(d), ChordError(d.Radius, PerCircle * std::max(LeastRings, d.Rings))); });
}

} // namespace

Mesh RoundedBox(const RoundedBoxDesc& desc) {
    const float radius = std::clamp(desc.Radius, 0.0f, std::min({desc.Size.x, desc.Size.y, desc.Size.z}) * 0.5f);
    return WithLods(
        desc, BuildRoundedBox,
        [](RoundedBoxDesc d) {
            d.Segments = Halved(d.Segments, 1);
            return d;
        },
        // A rounded edge is a quarter circle.
        [radius](const RoundedBoxDesc& d) { return ChordError(radius, 4 * std::max(1, d.Segments)); });
}

Mesh Cylinder(const CylinderDesc& desc) { return RoundWithLods(desc, BuildCylinder); }

Mesh Cone(const ConeDesc& desc) { return RoundWithLods(desc, BuildCone); }

// Rings span half a circle pole to pole.
Mesh Sphere(const SphereDesc& desc) { return RingedWithLods<4, 2, 2>(desc, BuildSphere); }

// Each cap's rings span a quarter circle.
Mesh Capsule(const CapsuleDesc& desc) {
    return RingedWithLods<2, 4, 1>(desc, BuildCapsule);
}

Mesh Torus(const TorusDesc& desc) {
    const auto error = [](const TorusDesc& d) {
        return std::max(ChordError(d.Radius + d.TubeRadius, std::max(3, d.Segments)),
                        ChordError(d.TubeRadius, std::max(3, d.TubeSegments)));
    };
    return WithLods(
        desc, BuildTorus,
        // Halve the count that costs the shape less: a thin ring keeps its
        // segments around long after its tube is down to a few.
        [error](TorusDesc d) {
            TorusDesc thinnerTube = d;
            thinnerTube.TubeSegments = Halved(d.TubeSegments, 8);
            TorusDesc fewerAround = d;
            fewerAround.Segments = Halved(d.Segments, 8);
            if (thinnerTube.TubeSegments == d.TubeSegments) {
                return fewerAround;
            }
            if (fewerAround.Segments == d.Segments) {
                return thinnerTube;
            }
            return error(thinnerTube) <= error(fewerAround) ? thinnerTube : fewerAround;
        },
        error);
}

} // namespace Engine::Primitives
