/*
 * Checks the camera's mapping between world and screen, in perspective and orthographic
 * projection, along with the choice of main camera and the handling of narrow screens. Most checks
 * are round trips: a world point is projected to the screen, then brought back as a point or as a
 * ray and compared with the original. The round trip matters because input positions have to land
 * on what is drawn.
 */
#include "HeadlessFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <string>

namespace {

using Engine::Vec2;
using Engine::Vec3;

class CameraTest : public Testing::HeadlessFixture {};

TEST_F(CameraTest, WorldPointsProjectToTheScreenAndBack) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        MakeContext({});
        auto& object = GetScene().CreateObject("cam");
        object.GetTransform().SetPosition({0, 10, -10});
        // From 10 up and 10 back, a 45 degree pitch aims the camera at the origin.
        object.GetTransform().SetEulerAngles({45, 0, 0});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.Orthographic = orthographic;

        const Vec3 world(1.5f, 0.0f, 2.0f);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        // A positive z means the point is in front of the camera; ScreenToWorldPoint then uses the
        // same z as the depth to return to.
        EXPECT_GT(screen.z, 0.0f);
        const Vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);

        const Engine::Ray ray = camera.ScreenPointToRay(Vec2(screen));
        float enter = 0.0f;
        // The test point has y = 0, so the ray through its pixel must meet the ground plane
        // exactly there. The ray carries no depth, so the plane supplies it.
        ASSERT_TRUE(Engine::Plane::FromPointNormal(Vec3(0.0f), Engine::Vectors::Up).Raycast(ray, enter));
        EXPECT_NEAR(glm::distance(ray.PointAt(enter), world), 0.0f, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndMainCameraIsFoundByTag) {
    auto& plain = GetScene().CreateObject("plain").AddComponent<Engine::Camera>();
    auto& tagged = GetScene().CreateObject("main");
    tagged.Tag = "MainCamera";
    auto& main = tagged.AddComponent<Engine::Camera>();
    // The untagged camera was created first, so creation order alone would give the wrong answer
    // here.
    EXPECT_EQ(Engine::Camera::FindMain(GetScene()), &main);
    tagged.SetActive(false);
    // An inactive object is passed over even though it has the tag, and the untagged camera takes
    // its place.
    EXPECT_EQ(Engine::Camera::FindMain(GetScene()), &plain);

    const Engine::Ray centre = plain.ScreenPointToRay(Ctx().ScreenSize() * 0.5f);
    // The camera was never moved or turned, so its forward is +z.
    EXPECT_NEAR(centre.Direction.z, 1.0f, 1e-4f);
    const Vec3 right = plain.WorldToScreenPoint(Vec3(1, 0, 5));
    EXPECT_GT(right.x, Ctx().ScreenSize().x * 0.5f) << "+x is to the right on screen";
}

// A scene framed for a 9:16 phone keeps its sides on a taller one: the point
// at the right edge of the 9:16 view is at the right edge of every narrower
// screen, while a wider screen (and a camera that asks for nothing) keeps
// its vertical field and shows the same point further in.
TEST_F(CameraTest, ANarrowestAspectKeepsTheFramedWidthOnTallerScreens) {
    struct Case {
        const char* Name;
        int Width;
        int Height;
        float NarrowestAspect;
        float EdgeX; // where the 9:16 view's right edge lands, in screen widths
    };
    // Where the vertical field is kept, the edge lies at framed aspect / screen aspect * 0.5 +
    // 0.5. For the tablet that is 0.5625 / 0.75 * 0.5 + 0.5 = 0.875, inside the screen. For the
    // unasked tall phone it is about 1.109, past the right edge and so cut off.
    const Case cases[] = {
        {"framed screen", 540, 960, 9.0f / 16.0f, 1.0f},
        {"taller phone", 540, 1170, 9.0f / 16.0f, 1.0f},
        {"much taller", 400, 1000, 9.0f / 16.0f, 1.0f},
        {"taller, unasked: cut", 540, 1170, 0.0f, (9.0f / 16.0f) / (540.0f / 1170.0f) * 0.5f + 0.5f},
        {"wider tablet", 768, 1024, 9.0f / 16.0f, (9.0f / 16.0f) / (768.0f / 1024.0f) * 0.5f + 0.5f},
    };
    for (bool orthographic : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (orthographic ? ", orthographic" : ", perspective"));
            auto& camera = GetScene().CreateObject("cam").AddComponent<Engine::Camera>();
            camera.Orthographic = orthographic;
            // The target size gives each case its own screen shape within a single context.
            camera.TargetWidth = c.Width;
            camera.TargetHeight = c.Height;
            camera.NarrowestAspect = c.NarrowestAspect;
            // The right edge of the 9:16 view, 10 units ahead.
            const float halfHeight = orthographic ? camera.OrthographicSize
                                                  : 10.0f * std::tan(camera.FieldOfView * Engine::MathUtil::Deg2Rad * 0.5f);
            // Half the height times 9/16 is half the width of the framed view. In perspective the
            // half height grows with distance, hence the factor 10 matching z = 10; in
            // orthographic it is the same at any depth.
            const Vec3 edge(halfHeight * 9.0f / 16.0f, 0.0f, 10.0f);
            const Vec3 screen = camera.WorldToScreenPoint(edge);
            EXPECT_NEAR(screen.x / static_cast<float>(c.Width), c.EdgeX, 1e-3f);
            // The point is level with the camera, so it stays at mid-height whatever is done to
            // the field of view.
            EXPECT_NEAR(screen.y / static_cast<float>(c.Height), 0.5f, 1e-3f);
            const Vec3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, edge), 0.0f, 1e-3f) << "touches meet what is drawn";
        }
    }
}

} // namespace
