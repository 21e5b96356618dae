/*
 * Checks the math helpers against known values and against properties that must hold, such as
 * round trips and steady approach to a target. Angles are in degrees.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace Engine::MathUtil;

TEST(MathTest, EulerAnglesRoundTripThroughQuaternions) {
    const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 150, 300}, {350, 10, 5}};
    for (const Vec3& euler : cases) {
        SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
        // The angles may come back as a different triple for the same rotation, so the rotations
        // are compared instead. The absolute value is needed because q and -q turn alike.
        const Vec3 back = QuatToEuler(EulerToQuat(euler));
        const Quat a = EulerToQuat(euler);
        const Quat b = EulerToQuat(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    }
}

TEST(MathTest, AxisConventions) {
    // Yaw of 90 turns forward (+z) to the right (+x); pitch of 90 turns it down.
    const Vec3 yawed = EulerToQuat({0, 90, 0}) * Vectors::Forward;
    EXPECT_NEAR(yawed.x, 1.0f, 1e-5f);
    const Vec3 pitched = EulerToQuat({90, 0, 0}) * Vectors::Forward;
    EXPECT_NEAR(pitched.y, -1.0f, 1e-5f);
    // z is applied first, then x, then y.
    const Quat composed = AngleAxis(20, Vectors::Up) * AngleAxis(10, Vectors::Right) * AngleAxis(30, Vectors::Forward);
    EXPECT_NEAR(std::abs(glm::dot(composed, EulerToQuat({10, 20, 30}))), 1.0f, 1e-6f);
}

TEST(MathTest, SmoothDampConvergesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = 0.0f;
    for (int i = 0; i < 120; ++i) {
        // The velocity is updated by reference and must be carried from call to call. The 120
        // steps cover 2 s, twenty times the smoothing time.
        value = SmoothDamp(value, 10.0f, velocity, 0.1f, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    Vec3 v3velocity(0.0f);
    Vec3 v3 = SmoothDamp(Vec3(0.0f), Vec3(1, 2, 3), v3velocity, 0.1f, 1.0f / 60.0f);
    EXPECT_GT(v3.z, 0.0f);
    EXPECT_LT(v3.z, 3.0f);
}

TEST(MathTest, ScalarHelpers) {
    // The plain difference is -340, which wraps to the short way round, 20.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0.0f);
    // A factor of 2 is clamped to 1.
    EXPECT_FLOAT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_NEAR(Angle(Vectors::Forward, Vectors::Right), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Angle(Vec3(0.0f), Vectors::Right), 0.0f);
    // 2.5 is 0.5 past the turning point at 2, so it comes back to 1.5.
    EXPECT_FLOAT_EQ(PingPong(2.5f, 2.0f), 1.5f);
}

} // namespace
