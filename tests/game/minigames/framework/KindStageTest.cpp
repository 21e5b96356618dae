#include "HeadlessFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/KindStage.h"

#include <glm/geometric.hpp>

#include <optional>

namespace {

using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;

// A stage root away from the world's origin, as a kind's root stands, so a
// place taken in the wrong space shows.
class KindStageTest : public Testing::HeadlessFixture {
protected:
    Engine::GameObject& Root() {
        Engine::GameObject& root = GetScene().CreateObject("Root");
        root.GetTransform().SetPosition(Vec3(3.0f, 0.0f, 5.0f));
        return root;
    }
};

// What the camera looks at lands in the middle of its view, whatever angles
// it is also given and whether it is orthographic.
TEST_F(KindStageTest, TheCameraLooksAtItsTarget) {
    struct Case {
        const char* Name;
        std::optional<Vec3> Target;
        Vec3 EulerAngles;
        std::optional<float> OrthographicSize;
        // The world point seen in the middle.
        Vec3 Middle;
    };
    const Case cases[] = {
        {"target", Vec3(3.0f, 0.0f, 6.0f), Vec3(0.0f), std::nullopt, Vec3(3.0f, 0.0f, 6.0f)},
        {"target over angles", Vec3(4.0f, 1.0f, 7.0f), Vec3(30.0f, 40.0f, 0.0f), std::nullopt, Vec3(4.0f, 1.0f, 7.0f)},
        {"orthographic target", Vec3(2.0f, 0.0f, 5.0f), Vec3(0.0f), 6.0f, Vec3(2.0f, 0.0f, 5.0f)},
        // Straight down from above the root's origin.
        {"angles alone", std::nullopt, Vec3(90.0f, 0.0f, 0.0f), std::nullopt, Vec3(3.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Camera& camera = KindStage::Camera(Root(), {.Name = "StageCamera",
                                                            .Position = Vec3(0.0f, 8.0f, -5.0f),
                                                            .Target = c.Target,
                                                            .EulerAngles = c.EulerAngles,
                                                            .OrthographicSize = c.OrthographicSize});
        EXPECT_EQ(camera.Owner().GetTransform().Position(), Vec3(3.0f, 8.0f, 0.0f)) << "placed in the root's space";
        EXPECT_EQ(camera.Orthographic, c.OrthographicSize.has_value());
        const Vec3 seen = camera.WorldToViewportPoint(c.Middle);
        EXPECT_NEAR(seen.x, 0.5f, 1e-4f);
        EXPECT_NEAR(seen.y, 0.5f, 1e-4f);
        EXPECT_GT(seen.z, 0.0f) << "in front of the camera";
    }
}

// The light shines at its target, or else along its angles.
TEST_F(KindStageTest, TheLightShinesAtItsTargetOrAlongItsAngles) {
    Engine::Light& aimed = KindStage::Light(Root(), {.Position = Vec3(0.0f, 8.0f, -3.0f),
                                                     .Target = Vec3(4.0f, 0.0f, 6.5f),
                                                     .EulerAngles = Vec3(10.0f, 20.0f, 0.0f),
                                                     .Intensity = 0.8f});
    const Vec3 towards = glm::normalize(Vec3(4.0f, 0.0f, 6.5f) - Vec3(3.0f, 8.0f, 2.0f));
    EXPECT_GT(glm::dot(aimed.Owner().GetTransform().Forward(), towards), 0.9999f);
    EXPECT_FLOAT_EQ(aimed.Intensity, 0.8f);
    EXPECT_EQ(aimed.Owner().Name, "Light");

    Engine::Light& turned =
        KindStage::Light(Root(), {.Position = Vec3(0.0f, 8.0f, -3.0f), .EulerAngles = Vec3(90.0f, 0.0f, 0.0f)});
    EXPECT_GT(glm::dot(turned.Owner().GetTransform().Forward(), Vec3(0.0f, -1.0f, 0.0f)), 0.9999f)
        << "pitched straight down";
}

} // namespace
