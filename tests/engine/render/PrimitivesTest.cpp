/*
 * Runs one set of geometry checks over a table of shapes, then tests two rules of Mesh itself. For
 * a table entry, each parameterised test builds the mesh anew and walks its vertices or indices,
 * comparing them with the numbers stored in the entry. Winding is checked against the vertex
 * normals and the normals against a point inside the shape; for solid shapes the two together show
 * that the outside is what gets drawn.
 */
#include "engine/render/Primitives.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::Mesh;
using Engine::Vec3;
namespace P = Engine::Primitives;

struct Case {
    // Becomes the last part of the test's name, so gtest needs it to be unique and free of spaces
    // and punctuation.
    std::string Name;
    std::function<Mesh()> Build;
    Vec3 BoundsMin;
    Vec3 BoundsMax;
    // This field alone switches the count check on for both numbers, so an entry that sets it must
    // set Triangles too.
    int Vertices = -1; // -1: not pinned
    int Triangles = -1;
    // The point a surface point's normal leads away from: the origin for
    // the convex shapes, the middle of the tube for a torus.
    std::function<Vec3(const Vec3&)> Inside = [](const Vec3&) { return Vec3(0.0f); };
};

class PrimitivesTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitivesTest, HasUnitNormalsUvsInRangeAndValidIndices) {
    const Mesh mesh = GetParam().Build();
    // An empty mesh would pass the loops below without a single check, so it has to stop the test
    // here.
    ASSERT_GT(mesh.TriangleCount(), 0);
    ASSERT_EQ(mesh.Indices.size() % 3, 0u);
    for (const Mesh::Vertex& v : mesh.Vertices) {
        EXPECT_NEAR(glm::length(v.Normal), 1.0f, 1e-4f);
        EXPECT_GE(v.UV.x, -1e-5f);
        EXPECT_LE(v.UV.x, 1.0f + 1e-5f);
        EXPECT_GE(v.UV.y, -1e-5f);
        EXPECT_LE(v.UV.y, 1.0f + 1e-5f);
    }
    for (std::uint32_t index : mesh.Indices) {
        // Indices count from zero, so one equal to the vertex count already points past the end.
        EXPECT_LT(index, mesh.Vertices.size());
    }
    if (GetParam().Vertices >= 0) {
        EXPECT_EQ(mesh.VertexCount(), GetParam().Vertices);
        EXPECT_EQ(mesh.TriangleCount(), GetParam().Triangles);
    }
}

// Front faces wind clockwise seen from outside: the cross product of the
// edges points the way the vertex normals do, so back-face culling keeps
// the outside.
TEST_P(PrimitivesTest, TrianglesFaceAlongTheirNormals) {
    const Mesh mesh = GetParam().Build();
    int wrong = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Mesh::Vertex& a = mesh.Vertices[mesh.Indices[i]];
        const Mesh::Vertex& b = mesh.Vertices[mesh.Indices[i + 1]];
        const Mesh::Vertex& c = mesh.Vertices[mesh.Indices[i + 2]];
        const Vec3 face = glm::cross(b.Position - a.Position, c.Position - a.Position);
        // The cross product's length is twice the triangle's area. Where two corners coincide it
        // is zero and has no direction to compare.
        if (glm::length(face) < 1e-9f) {
            continue;
        }
        // The sum of the three normals stands for the whole triangle, as they differ from corner
        // to corner on a curved shape. A face at right angles to it counts as wrong too.
        if (glm::dot(face, a.Normal + b.Normal + c.Normal) <= 0.0f) {
            ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Every normal leads away from the inside; an inside-out shape fails here.
TEST_P(PrimitivesTest, NormalsPointOutwards) {
    const Mesh mesh = GetParam().Build();
    for (const Mesh::Vertex& v : mesh.Vertices) {
        // Zero has to pass: every point of the flat Plane and Quad lies at right angles to its
        // normal. On the torus, (1.25, 0, 0) is measured from (1, 0, 0), which leaves 0.25
        // outwards.
        EXPECT_GE(glm::dot(v.Normal, v.Position - GetParam().Inside(v.Position)), -1e-5f);
    }
}

TEST_P(PrimitivesTest, BoundsMatchTheRequestedSize) {
    const Mesh mesh = GetParam().Build();
    const Vec3 min = mesh.BoundsMin();
    const Vec3 max = mesh.BoundsMax();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(min[axis], GetParam().BoundsMin[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(max[axis], GetParam().BoundsMax[axis], 1e-4f) << "axis " << axis;
    }
}

// The counts are written as sums to show where they come from. A box has 6 faces of 4 vertices and
// 2 triangles; a plane cut in 2 has 3 * 3 vertices. Sixteen segments take 17 columns, the last
// closing the seam, and a cap adds a centre: 18. The sphere loses one triangle per segment at both
// poles, 256 - 32 = 224. A capsule's height includes its round ends, so 3 gives -1.5 to 1.5. The
// torus helper fits a ring radius of 1 only.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitivesTest,
    ::testing::Values(
        Case{"Box", [] { return P::Box({.Size = Vec3(2.0f, 1.0f, 4.0f)}); }, Vec3(-1.0f, -0.5f, -2.0f), Vec3(1.0f, 0.5f, 2.0f), 24, 12},
        Case{"RoundedBox", [] { return P::RoundedBox({.Size = Vec3(2.0f, 1.0f, 1.0f), .Radius = 0.2f, .Segments = 3}); },
             Vec3(-1.0f, -0.5f, -0.5f), Vec3(1.0f, 0.5f, 0.5f)},
        Case{"RoundedBoxWithoutRadius", [] { return P::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.0f}); },
             Vec3(-0.5f), Vec3(0.5f), 24, 12},
        Case{"Plane", [] { return P::Plane({.Size = Engine::Vec2(10.0f, 4.0f), .Subdivisions = 2}); },
             Vec3(-5.0f, 0.0f, -2.0f), Vec3(5.0f, 0.0f, 2.0f), 9, 8},
        Case{"Quad", [] { return P::Quad(); }, Vec3(-0.5f, -0.5f, 0.0f), Vec3(0.5f, 0.5f, 0.0f), 4, 2},
        Case{"Cylinder", [] { return P::Cylinder({.Radius = 0.5f, .Height = 2.0f, .Segments = 16}); },
             Vec3(-0.5f, -1.0f, -0.5f), Vec3(0.5f, 1.0f, 0.5f), 2 * 17 + 2 * 18, 2 * 16 + 2 * 16},
        Case{"Cone", [] { return P::Cone({.Radius = 1.0f, .Height = 2.0f, .Segments = 16}); },
             Vec3(-1.0f, -1.0f, -1.0f), Vec3(1.0f, 1.0f, 1.0f), 2 * 17 + 18, 16 + 16},
        Case{"Sphere", [] { return P::Sphere({.Radius = 1.5f, .Segments = 16, .Rings = 8}); },
             Vec3(-1.5f), Vec3(1.5f), 17 * 9, 16 * 8 * 2 - 2 * 16},
        Case{"Capsule", [] { return P::Capsule({.Radius = 0.5f, .Height = 3.0f, .Segments = 16, .Rings = 4}); },
             Vec3(-0.5f, -1.5f, -0.5f), Vec3(0.5f, 1.5f, 0.5f)},
        Case{"Torus", [] { return P::Torus({.Radius = 1.0f, .TubeRadius = 0.25f, .Segments = 24, .TubeSegments = 12}); },
             Vec3(-1.25f, -0.25f, -1.25f), Vec3(1.25f, 0.25f, 1.25f), 25 * 13, 24 * 12 * 2,
             [](const Vec3& p) { return glm::normalize(Vec3(p.x, 0.0f, p.z)); }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name; });

TEST(MeshTest, AddTriangleTurnsATriangleToFaceItsNormals) {
    Mesh mesh;
    const auto a = mesh.AddVertex(Vec3(0.0f), Engine::Vectors::Back, Engine::Vec2(0.0f));
    const auto b = mesh.AddVertex(Vec3(1.0f, 0.0f, 0.0f), Engine::Vectors::Back, Engine::Vec2(0.0f));
    const auto c = mesh.AddVertex(Vec3(0.0f, 1.0f, 0.0f), Engine::Vectors::Back, Engine::Vec2(0.0f));
    mesh.AddTriangle(a, b, c); // counter-clockwise from -z: must be turned
    // Read through the stored indices, since AddTriangle may reorder them. In the order a, b, c
    // the product would be (0, 0, 1), against the normals; after the turn z is -1.
    const Vec3 face = glm::cross(mesh.Vertices[mesh.Indices[1]].Position - mesh.Vertices[mesh.Indices[0]].Position,
                                 mesh.Vertices[mesh.Indices[2]].Position - mesh.Vertices[mesh.Indices[0]].Position);
    EXPECT_LT(face.z, 0.0f);
}

// A change in place gives a new revision, a copy gets its own serial. Whoever keeps data made from
// a mesh can thus notice both, even when the vertex counts are equal.
TEST(MeshTest, ChangesAndCopiesGetNewRevisionsAndSerials) {
    Mesh mesh = P::Box();
    const auto revision = mesh.Revision();
    mesh.RecalculateNormals();
    EXPECT_NE(mesh.Revision(), revision);
    const Mesh copy = mesh;
    EXPECT_NE(copy.Serial(), mesh.Serial());
    EXPECT_EQ(copy.VertexCount(), mesh.VertexCount());
}

} // namespace
