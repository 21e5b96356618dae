/*
 * Checks that the camera maps world points to the screen and back in both projections, that its
 * rays agree with that mapping, and that the main camera is chosen by tag among active objects.
 */
#include "HeadlessFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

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
        object.GetTransform().SetEulerAngles({45, 0, 0});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.Orthographic = orthographic;

        const Vec3 world(1.5f, 0.0f, 2.0f);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        // The z of the screen point carries the depth, without which the way back would not be
        // unique.
        const Vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);

        // Here the depth is dropped, so the ray is cut with the ground plane instead. The world
        // point has y = 0, so the cut must give the same point.
        const Engine::Ray ray = camera.ScreenPointToRay(Vec2(screen));
        float enter = 0.0f;
        ASSERT_TRUE(Engine::Plane::FromPointNormal(Vec3(0.0f), Engine::Vectors::Up).Raycast(ray, enter));
        EXPECT_NEAR(glm::distance(ray.PointAt(enter), world), 0.0f, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndMainCameraIsFoundByTag) {
    auto& plain = GetScene().CreateObject("plain").AddComponent<Engine::Camera>();
    auto& tagged = GetScene().CreateObject("main");
    tagged.Tag = "MainCamera";
    auto& main = tagged.AddComponent<Engine::Camera>();
    // The tagged camera was made second, so it is the tag and not the order that decides.
    EXPECT_EQ(Engine::Camera::FindMain(GetScene()), &main);
    tagged.SetActive(false);
    EXPECT_EQ(Engine::Camera::FindMain(GetScene()), &plain);

    const Engine::Ray centre = plain.ScreenPointToRay(Ctx().ScreenSize() * 0.5f);
    EXPECT_NEAR(centre.Direction.z, 1.0f, 1e-4f);
    const Vec3 right = plain.WorldToScreenPoint(Vec3(1, 0, 5));
    EXPECT_GT(right.x, Ctx().ScreenSize().x * 0.5f) << "+x is to the right on screen";
}

} // namespace
