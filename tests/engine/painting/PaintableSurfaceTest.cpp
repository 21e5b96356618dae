/*
 * Paints on a flat surface by UV, stroke, ray and world point, and checks that the returned
 * counts, the per-colour totals and the pixels agree. The fixture gives one object a thin box
 * collider and lays a 2 by 2 surface on its top face. Brush radii are in texels and the texture is
 * 256 by 256 unless a test changes it, which is what the expected numbers build on.
 */
#include "HeadlessFixture.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Testing {
namespace {

using Engine::Colors::Blue;
using Engine::Colors::Red;
using Engine::PaintableSurface;
using Engine::Vec2;
using Engine::Vec3;

class PaintableSurfaceTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        _object = &GetScene().CreateObject("Banknote");
        _object->AddComponent<Engine::BoxCollider>().SetSize({2.0f, 0.1f, 2.0f});
        _surface = &_object->AddComponent<PaintableSurface>();
        _surface->SetSurfaceSize({2.0f, 2.0f});
        // Half the collider's height of 0.1 is 0.05, so the painted plane lies exactly on the
        // box's top face.
        _surface->Center = {0.0f, 0.05f, 0.0f};
    }

    Engine::GameObject* _object = nullptr;
    PaintableSurface* _surface = nullptr;
};

TEST_F(PaintableSurfaceTest, StrokeAcrossHalfTheSurfacePaintsAboutHalf) {
    const PaintableSurface::Brush brush{.Paint = Red, .Radius = 4.0f};
    // Rows are 4 texels apart, the same as the brush radius, so neighbouring strokes overlap and
    // leave no unpainted gaps.
    for (float v = 0.0f; v <= 1.0f; v += 4.0f / 256.0f) {
        _surface->PaintStroke({0.0f, v}, {0.5f, v}, brush);
    }
    // The round brush reaches up to 4 texels past u = 0.5. That is 4 / 256, or about 0.016, which
    // the tolerance of 0.02 has to cover.
    EXPECT_NEAR(_surface->PaintedFraction(), 0.5f, 0.02f);
    EXPECT_NEAR(_surface->FractionOf(Red), 0.5f, 0.02f);
    EXPECT_EQ(_surface->CountOf(Red), _surface->PaintedCount());
    EXPECT_EQ(_surface->CountOf(Blue), 0);
    EXPECT_TRUE(_surface->IsTextureDirty());
}

TEST_F(PaintableSurfaceTest, OverpaintingMovesTexelsBetweenColours) {
    const int red = _surface->PaintAtUv({0.5f, 0.5f}, {.Paint = Red, .Radius = 8.0f});
    EXPECT_GT(red, 190); // about pi * 8 * 8
    EXPECT_LT(red, 215);
    // The return value counts texels that changed colour, so the same dab again gives 0.
    EXPECT_EQ(_surface->PaintAtUv({0.5f, 0.5f}, {.Paint = Red, .Radius = 8.0f}), 0);
    // The blue disc lies wholly inside the red one, so every blue texel is taken from red and the
    // painted total does not change.
    const int blue = _surface->PaintAtUv({0.5f, 0.5f}, {.Paint = Blue, .Radius = 4.0f});
    EXPECT_EQ(_surface->CountOf(Red), red - blue);
    EXPECT_EQ(_surface->CountOf(Blue), blue);
    EXPECT_EQ(_surface->PaintedCount(), red);
    // UV 0.5 falls on row 128 and column 128 of 256. In the packed pixel the lowest byte is red
    // and the highest is alpha.
    const std::size_t middle = 128u * 256u + 128u;
    EXPECT_EQ(_surface->Pixels()[middle], 0xffff0000u); // blue, as RGBA bytes
    _surface->Reset();
    EXPECT_EQ(_surface->PaintedCount(), 0);
    EXPECT_EQ(_surface->CountOf(Red), 0);
}

TEST_F(PaintableSurfaceTest, OnlyEnabledSurfacesTakePaintAndCount) {
    Engine::GameObject& other = GetScene().CreateObject("Other");
    auto& second = other.AddComponent<PaintableSurface>();
    second.SetResolution(64, 64);
    const int first = _surface->PaintAtUv({0.5f, 0.5f}, {.Paint = Red, .Radius = 4.0f});
    const int more = second.PaintAtUv({0.5f, 0.5f}, {.Paint = Red, .Radius = 4.0f});
    EXPECT_EQ(PaintableSurface::ActiveCountOf(GetScene(), Red), first + more);
    // Disabling does two things: new paint is refused with a count of 0, and paint already on the
    // surface drops out of the scene total.
    second.SetEnabled(false);
    EXPECT_EQ(second.PaintAtUv({0.2f, 0.2f}, {.Paint = Red, .Radius = 4.0f}), 0);
    EXPECT_EQ(PaintableSurface::ActiveCountOf(GetScene(), Red), first);
}

TEST_F(PaintableSurfaceTest, ToolRayAndContactPointPaintWhereTheyTouch) {
    _object->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // The object now sits at x = 10, so the ray lands 0.5 from the centre on both axes. On a
    // surface 2 wide that is 0.5 + 0.5 / 2 = 0.75 in UV, and 0.75 * 256 = 192 for the texel below.
    const Engine::Ray down{{10.5f, 3.0f, 0.5f}, {0.0f, -1.0f, 0.0f}};
    EXPECT_GT(_surface->PaintWithRay(down, {.Paint = Red, .Radius = 2.0f}), 0);
    const auto uv = _surface->WorldToUv({10.5f, 0.05f, 0.5f});
    ASSERT_TRUE(uv.has_value());
    EXPECT_NEAR(uv->x, 0.75f, 1e-4f);
    EXPECT_NEAR(uv->y, 0.75f, 1e-4f);
    const std::size_t texel = 192u * 256u + 192u;
    EXPECT_NE(_surface->Pixels()[texel], 0u);
    // A ray that misses the surface paints nothing and warns nothing.
    Engine::LogCapture log(Ctx().GetLog());
    EXPECT_EQ(_surface->PaintWithRay({{0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, {.Paint = Red}), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PaintableSurfaceTest, PointsOffTheSurfaceWarnAndPaintNothing) {
    Engine::LogCapture log(Ctx().GetLog());
    // Three kinds of bad point: a UV beyond 1, a UV that is not a number, and a world point well
    // past the edge at x = 1. Each gives its own warning, unlike a ray that misses.
    EXPECT_EQ(_surface->PaintAtUv({1.5f, 0.5f}, {.Paint = Red}), 0);
    EXPECT_EQ(_surface->PaintAtUv({std::nanf(""), 0.5f}, {.Paint = Red}), 0);
    EXPECT_EQ(_surface->PaintAtWorldPoint({5.0f, 0.0f, 0.0f}, {.Paint = Red}), 0);
    EXPECT_EQ(_surface->PaintedCount(), 0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 3);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Paint point is outside the surface; ignored"));
}

} // namespace
} // namespace Testing
