/*
 * Checks hinge, configurable, spring and fixed joints by stepping the physics world and measuring
 * where the bodies end up. A joint sits on the same object as the rigidbody it holds, and ties it
 * to the world until a connected body is set. Positions are compared with tolerances, since the
 * solver comes close to the ideal pose without hitting it exactly. The later tests cover how a
 * joint ends, by breaking or by losing one of its sides, and a joint that connects a body to
 * itself.
 */
#include "PhysicsFixture.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"

namespace Testing {
namespace {

using Engine::Vec3;

class JointTest : public PhysicsFixture {
protected:
    // A 2 m bar hanging sideways from a pivot at the origin.
    Engine::GameObject& MakeBar() {
        Engine::GameObject& bar = GetScene().CreateObject("Bar");
        bar.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        // The bar is centred at x = 1 and 2 m long, so its ends lie at x = 0 and x = 2. The local
        // anchor of -1 used by the hinge tests is therefore the world origin.
        bar.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 0.2f, 0.2f});
        bar.AddComponent<Engine::Rigidbody>();
        return bar;
    }
};

TEST_F(JointTest, HingeWithLimitsStopsAtItsLimit) {
    Engine::GameObject& bar = MakeBar();
    auto& hinge = bar.AddComponent<Engine::HingeJoint>();
    hinge.SetAnchor({-1.0f, 0.0f, 0.0f});
    hinge.SetAxis({0.0f, 0.0f, 1.0f});
    hinge.SetLimits({.Min = -30.0f, .Max = 30.0f});
    hinge.SetUseLimits(true);
    StepSeconds(3.0);
    // Gravity presses the bar against one of the two limits; which sign that has does not matter
    // here.
    EXPECT_NEAR(std::abs(hinge.Angle()), 30.0f, 2.0f);
    // The free end hangs 30 degrees down, not straight down.
    const Vec3 tip = bar.GetTransform().TransformPoint({1.0f, 0.0f, 0.0f});
    // The free end is 2 m from the pivot, so at 30 degrees it hangs 2 × sin 30° = 1 m below it.
    EXPECT_NEAR(tip.y, -2.0f * std::sin(30.0f * Engine::MathUtil::Deg2Rad), 0.08f);
    // The hinged end must still be at the origin, or the joint has let the bar drift.
    EXPECT_NEAR(glm::length(bar.GetTransform().TransformPoint({-1.0f, 0.0f, 0.0f})), 0.0f, 0.02f);

    hinge.SetUseLimits(false);
    StepSeconds(4.0);
    // Without limits the bar may still be swinging after 4 s, so the check asks for an angle past
    // the old limit and not for an exact one.
    EXPECT_GT(std::abs(hinge.Angle()), 45.0f);
}

TEST_F(JointTest, HingeMotorTurnsTheBody) {
    Engine::GameObject& bar = MakeBar();
    // With gravity off and a vertical axis, the motor alone turns the bar.
    bar.GetComponent<Engine::Rigidbody>()->SetUseGravity(false);
    auto& hinge = bar.AddComponent<Engine::HingeJoint>();
    hinge.SetAnchor({-1.0f, 0.0f, 0.0f});
    hinge.SetAxis({0.0f, 1.0f, 0.0f});
    hinge.SetMotor({.TargetVelocity = 90.0f, .Force = 100.0f});
    hinge.SetUseMotor(true);
    StepSeconds(1.0);
    // The motor's target is in degrees a second and the body's angular velocity in radians: 90
    // becomes about 1.57.
    EXPECT_NEAR(std::abs(bar.GetComponent<Engine::Rigidbody>()->AngularVelocity().y), 90.0f * Engine::MathUtil::Deg2Rad,
                0.05f);
}

TEST_F(JointTest, ConfigurableJointSpringReturnsToItsTarget) {
    Engine::GameObject& weight = GetScene().CreateObject("Weight");
    weight.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& body = weight.AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& joint = weight.AddComponent<Engine::ConfigurableJoint>();
    Engine::ConfigurableJoint::Settings settings;
    // X alone gets a spring; the other two directions and all rotation are locked, so the weight
    // can move along x only.
    settings.XDrive = {.Spring = 50.0f, .Damper = 5.0f};
    settings.YMotion = Engine::ConfigurableJoint::Motion::Locked;
    settings.ZMotion = Engine::ConfigurableJoint::Motion::Locked;
    settings.AngularXMotion = Engine::ConfigurableJoint::Motion::Locked;
    settings.AngularYMotion = Engine::ConfigurableJoint::Motion::Locked;
    settings.AngularZMotion = Engine::ConfigurableJoint::Motion::Locked;
    joint.SetSettings(settings);
    // One frame puts the joint in place before the body gets its velocity.
    StepFrames(1);

    // The 6 along x stretches the spring, while the 3 along y runs into a locked axis and must be
    // taken away by the joint.
    body.SetVelocity({6.0f, 3.0f, 0.0f});
    float displaced = 0.0f;
    // Keeps the largest distance over 30 frames, because the weight swings and a single reading
    // could catch it near the centre.
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        displaced = std::max(displaced, std::abs(weight.GetTransform().Position().x));
    }
    EXPECT_GT(displaced, 0.3f);
    StepSeconds(4.0);
    EXPECT_NEAR(weight.GetTransform().Position().x, 0.0f, 0.02f);
    EXPECT_NEAR(weight.GetTransform().Position().y, 0.0f, 0.02f);

    // The spring now rests half a unit from the centre; the check leaves open on which side.
    joint.SetTargetPosition({0.5f, 0.0f, 0.0f});
    StepSeconds(4.0);
    EXPECT_NEAR(std::abs(weight.GetTransform().Position().x), 0.5f, 0.03f);

    // Moving the other end at run time: the weight now follows an anchor body.
    Engine::GameObject& anchor = GetScene().CreateObject("Anchor");
    anchor.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& anchorBody = anchor.AddComponent<Engine::Rigidbody>();
    anchorBody.SetIsKinematic(true);
    joint.SetConnectedBody(&anchorBody);
    // Lets the joint take over the new body before the start position is read. The move is
    // measured from there, so the place where the weight settled does not matter.
    StepFrames(2);
    const Vec3 before = weight.GetTransform().Position();
    anchor.GetTransform().SetPosition({0.0f, 3.0f, 2.0f});
    StepSeconds(1.0);
    // Z is locked, so the weight has to follow the full 2 units of the anchor.
    EXPECT_NEAR(weight.GetTransform().Position().z - before.z, 2.0f, 0.05f);
}

TEST_F(JointTest, SpringJointPullsTheBodyBack) {
    Engine::GameObject& ball = GetScene().CreateObject("Ball");
    ball.AddComponent<Engine::SphereCollider>();
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& spring = ball.AddComponent<Engine::SpringJoint>();
    spring.SetSettings({.Spring = 50.0f, .Damper = 5.0f});
    StepFrames(1);
    // The ball starts at its rest point, and the damper has 5 s to bring it back there.
    body.SetVelocity({0.0f, 0.0f, 5.0f});
    StepSeconds(5.0);
    EXPECT_NEAR(glm::length(ball.GetTransform().Position()), 0.0f, 0.05f);
}

TEST_F(JointTest, JointBreaksUnderForceAndGoesAway) {
    Engine::GameObject& box = MakeBox("Box", {0.0f, 0.0f, 0.0f});
    auto& joint = box.AddComponent<Engine::FixedJoint>();
    // Holding the box takes about its weight, 9.81 at a mass of 1, far below 50. The push of 5000
    // is far above it.
    joint.SetBreakForce(50.0f);
    // The handle finds the joint by its id and turns false once the joint is gone, when the plain
    // reference may no longer be used.
    const Engine::Handle<Engine::FixedJoint> handle(&GetScene(), joint.Id());
    StepFrames(10);
    EXPECT_TRUE(handle);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.0f, 1e-3f);
    box.GetComponent<Engine::Rigidbody>()->AddForce({0.0f, 0.0f, 5000.0f});
    StepFrames(3);
    EXPECT_FALSE(handle);
    StepSeconds(1.0);
    // One second of free fall is about 4.9 units, so being below -1 shows clearly that nothing
    // holds the box.
    EXPECT_LT(box.GetTransform().Position().y, -1.0f);
}

TEST_F(JointTest, DestroyingAJointOrItsConnectedBodyFreesTheBody) {
    for (bool destroyJoint : {true, false}) {
        SCOPED_TRACE(destroyJoint ? "joint" : "connected body");
        SetUp();
        Engine::GameObject& holder = MakeBox("Holder", {0.0f, 2.0f, 0.0f});
        // A kinematic holder does not fall, so the box hangs at y = 0 as long as the joint works.
        holder.GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        Engine::GameObject& box = MakeBox("Box", {0.0f, 0.0f, 0.0f});
        auto& joint = box.AddComponent<Engine::FixedJoint>();
        joint.SetConnectedBody(holder.GetComponent<Engine::Rigidbody>());
        StepSeconds(0.5);
        EXPECT_NEAR(box.GetTransform().Position().y, 0.0f, 1e-2f);
        if (destroyJoint) {
            GetScene().Destroy(joint);
        } else {
            GetScene().Destroy(holder);
        }
        StepSeconds(1.0);
        if (destroyJoint) {
            EXPECT_LT(box.GetTransform().Position().y, -1.0f);
        } else {
            // The joint now holds the box to the world where it is.
            EXPECT_NEAR(box.GetTransform().Position().y, 0.0f, 2e-2f);
        }
        TearDown();
    }
}

TEST_F(JointTest, BodiesMovedByTheirTransformsAreJoinedWhereTheyWerePut) {
    // A hook picks up a box: both are moved by their transforms in the frame
    // the joint is made, so neither has reached the physics world yet.
    Engine::GameObject& hook = MakeBox("Hook", {0.0f, 2.0f, 0.0f});
    hook.GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    Engine::GameObject& box = MakeBox("Box", {3.0f, 0.0f, 0.0f});
    box.GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto& joint = hook.AddComponent<Engine::FixedJoint>();
    // Three frames let the world take in the first positions, 3 units apart in x. A joint made
    // later from those old poses would pull the box away from where it was put.
    StepFrames(3);
    hook.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    box.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    box.GetComponent<Engine::Rigidbody>()->SetIsKinematic(false);
    joint.SetConnectedBody(box.GetComponent<Engine::Rigidbody>());
    StepSeconds(1.0);
    const Vec3 held = box.GetTransform().Position();
    EXPECT_NEAR(held.x, 1.0f, 0.02f);
    // Staying at y = 1 shows that the joint carries the box: falling freely for a second, it would
    // be near -3.9.
    EXPECT_NEAR(held.y, 1.0f, 0.02f);
    EXPECT_NEAR(held.z, 0.0f, 0.02f);
}

TEST_F(JointTest, JointToItselfWarnsAndDoesNothing) {
    Engine::LogCapture log(Ctx().GetLog());
    Engine::GameObject& box = MakeBox("Box", {0.0f, 0.0f, 0.0f});
    auto& joint = box.AddComponent<Engine::FixedJoint>();
    joint.SetConnectedBody(box.GetComponent<Engine::Rigidbody>());
    StepSeconds(1.0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Joint connects a body to itself; joint ignored"));
    // The box falls, so the ignored joint does not hold it to the world either.
    EXPECT_LT(box.GetTransform().Position().y, -1.0f);
}

} // namespace
} // namespace Testing
