// The Bullet side of each joint kind: a constructor call and the mapping of
// its settings, a few lines each.
#include "engine/app/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

using BulletConvert::FromBt;
using BulletConvert::ToBt;

// The constraint keeps the two frames aligned, so where they sit on the bodies when it is built
// decides the pose it holds.
std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                                const btTransform& frameOwn,
                                                                const btTransform& frameConnected) {
    return std::make_unique<btFixedConstraint>(own, connected, frameOwn, frameConnected);
}

void HingeJoint::SetAxis(const Vec3& axis) {
    // A NaN component makes the length NaN, and NaN < Epsilon is false, so finiteness has its own
    // test. Both tests must come before normalize, which divides by the length.
    if (glm::length(axis) < MathUtil::Epsilon || !BulletConvert::IsFinite(axis)) {
        Ctx().GetLog().Warning("Hinge axis must not be zero; axis unchanged");
        return;
    }
    // FrameRotation needs a unit vector for its shortest arc: (0, 3, 4) is stored as (0, 0.6,
    // 0.8).
    _axis = glm::normalize(axis);
    SetAnchor(Anchor()); // rebuilds the frames
}

// Limits are stored even while they are switched off, and take hold once SetUseLimits(true) is
// called.
void HingeJoint::SetLimits(const Limits& limits) {
    _limits = limits;
    SettingsChanged();
}

void HingeJoint::SetUseLimits(bool useLimits) {
    _useLimits = useLimits;
    SettingsChanged();
}

void HingeJoint::SetMotor(const Motor& motor) {
    _motor = motor;
    SettingsChanged();
}

void HingeJoint::SetUseMotor(bool useMotor) {
    _useMotor = useMotor;
    SettingsChanged();
}

float HingeJoint::Angle() const {
    // The cast matches the type CreateConstraint makes. With no constraint built the result is 0,
    // which a hinge at its starting angle also gives.
    auto* hinge = static_cast<btHingeConstraint*>(NativeConstraint());
    return hinge != nullptr ? hinge->getHingeAngle() * MathUtil::Rad2Deg : 0.0f;
}

// Turns z onto the hinge axis by the shortest arc: 90 degrees about y for the default axis (1, 0,
// 0), and no turn for (0, 0, 1).
Quat HingeJoint::FrameRotation() const {
    // Bullet turns a hinge about its frame's z axis.
    return FromBt(shortestArcQuat(btVector3(0, 0, 1), ToBt(_axis)));
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                                const btTransform& frameOwn,
                                                                const btTransform& frameConnected) {
    return std::make_unique<btHingeConstraint>(own, connected, frameOwn, frameConnected);
}

void HingeJoint::ApplySettings(btTypedConstraint& constraint, float step) {
    auto& hinge = static_cast<btHingeConstraint&>(constraint);
    if (_useLimits) {
        // Sorting lets Min and Max come in either order: 60 and -30 become -30 and 60 degrees,
        // about -0.524 and 1.047 radians.
        const float low = std::min(_limits.Min, _limits.Max) * MathUtil::Deg2Rad;
        const float high = std::max(_limits.Min, _limits.Max) * MathUtil::Deg2Rad;
        // The last three arguments are Bullet's softness, bias and relaxation factors for the
        // limit.
        hinge.setLimit(low, high, 0.9f, 0.3f, 1.0f);
    } else {
        // Lower above upper leaves the hinge free.
        hinge.setLimit(1.0f, -1.0f);
    }
    // Bullet wants the largest impulse per step, not a torque, so Force is multiplied by the step:
    // 50 at a step of 0.02 allows 1. The result holds for that step length alone. A negative Force
    // counts as 0.
    hinge.enableAngularMotor(_useMotor, _motor.TargetVelocity * MathUtil::Deg2Rad,
                             std::max(0.0f, _motor.Force) * step);
}

// No SettingsChanged is needed, because PreStep reads _settings afresh and new values act from its
// next run.
void SpringJoint::SetSettings(const Settings& settings) { _settings = settings; }

std::unique_ptr<btTypedConstraint> SpringJoint::CreateConstraint(btRigidBody&, btRigidBody&, const btTransform&,
                                                                 const btTransform&) {
    // With no Bullet constraint to solve, the spring acts through the forces PreStep applies.
    return nullptr;
}

// Acts as a damped spring between the two anchors, with a slack range from MinDistance to
// MaxDistance. The forces are applied at the anchors, not at the centres of mass, so they can turn
// the bodies as well as move them.
void SpringJoint::PreStep(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                          const btTransform& frameConnected, float) {
    const btVector3 a = own.getWorldTransform() * frameOwn.getOrigin();
    const btVector3 b = connected.getWorldTransform() * frameConnected.getOrigin();
    const btVector3 delta = b - a;
    const btScalar distance = delta.length();
    // Anchors that coincide give no direction to push along, and dividing by a zero distance would
    // spread NaN into the bodies.
    if (distance < 1e-6f) {
        return;
    }
    const btVector3 direction = delta / distance;
    btScalar stretch = 0.0f;
    // Stretch is positive beyond the range, negative inside its near end and 0 between. With a
    // range of 1 to 3, distance 3.5 gives 0.5 and distance 0.4 gives -0.6.
    if (distance > _settings.MaxDistance) {
        stretch = distance - _settings.MaxDistance;
    } else if (distance < _settings.MinDistance) {
        stretch = distance - _settings.MinDistance;
    }
    // Bullet's velocity and force calls below take offsets from the centre of mass in world axes,
    // not world points.
    const btVector3 relOwn = a - own.getCenterOfMassPosition();
    const btVector3 relConnected = b - connected.getCenterOfMassPosition();
    // This speed is positive while the anchors move apart and negative while they close in, so the
    // damper resists either. It acts inside the slack range too.
    const btScalar approach =
        (connected.getVelocityInLocalPoint(relConnected) - own.getVelocityInLocalPoint(relOwn)).dot(direction);
    // Positive pulls the anchors together. Spring 100, stretch 0.5, Damper 2 and a closing speed
    // of 3 give 100 * 0.5 + 2 * -3 = 44.
    const btScalar magnitude = _settings.Spring * stretch + _settings.Damper * approach;
    // Returning before activate lets sleeping bodies stay asleep while the spring is slack and
    // nothing moves.
    if (magnitude == 0.0f) {
        return;
    }
    const btVector3 force = direction * magnitude;
    // A sleeping body would not move under the force, so it is woken first. Static and kinematic
    // bodies do not respond to forces and are skipped, so a joint to the world pushes just its own
    // body.
    if (!own.isStaticOrKinematicObject()) {
        own.activate(true);
        own.applyForce(force, relOwn);
    }
    if (!connected.isStaticOrKinematicObject()) {
        connected.activate(true);
        connected.applyForce(-force, relConnected);
    }
}

void ConfigurableJoint::SetSettings(const Settings& settings) {
    _settings = settings;
    SettingsChanged();
}

// The target matters on driven axes alone, since ApplySettings sets an equilibrium point just for
// those.
void ConfigurableJoint::SetTargetPosition(const Vec3& target) {
    _settings.TargetPosition = target;
    SettingsChanged();
}

void ConfigurableJoint::SetTargetRotation(const Vec3& eulerDegrees) {
    _settings.TargetRotation = eulerDegrees;
    SettingsChanged();
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                                       const btTransform& frameOwn,
                                                                       const btTransform& frameConnected) {
    // Limits and drives are not set here; they come from ApplySettings.
    return std::make_unique<btGeneric6DofSpring2Constraint>(own, connected, frameOwn, frameConnected);
}

void ConfigurableJoint::ApplySettings(btTypedConstraint& constraint, float) {
    auto& dof = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    const Settings& s = _settings;
    const Motion linear[3] = {s.XMotion, s.YMotion, s.ZMotion};
    const Motion angular[3] = {s.AngularXMotion, s.AngularYMotion, s.AngularZMotion};
    // Positions in this array are Bullet's axis numbers, linear x, y, z and then angular x, y, z,
    // and the drive loop passes them on unchanged.
    const Drive drives[6] = {s.XDrive, s.YDrive, s.ZDrive, s.AngularXDrive, s.AngularYDrive, s.AngularZDrive};
    // X has separate low and high limits, sorted so that 40 and -20 become -20 and 40; Y and Z
    // each use one value on both sides of zero.
    const float angularLow[3] = {std::min(s.LowAngularXLimit, s.HighAngularXLimit), -s.AngularYLimit,
                                 -s.AngularZLimit};
    const float angularHigh[3] = {std::max(s.LowAngularXLimit, s.HighAngularXLimit), s.AngularYLimit,
                                  s.AngularZLimit};
    btVector3 linearLow;
    btVector3 linearHigh;
    btVector3 angLow;
    btVector3 angHigh;
    // The sign is dropped so that -limit stays at or below limit; reversed bounds would mean a
    // free axis.
    const float limit = std::abs(s.LinearLimit);
    for (int i = 0; i < 3; ++i) {
        // Bullet reads the bounds by their order: equal ones lock the axis, and a lower one above
        // the upper frees it. The 1 and -1 for Free matter just for being reversed.
        switch (linear[i]) {
        case Motion::Locked: linearLow[i] = 0.0f; linearHigh[i] = 0.0f; break;
        case Motion::Limited: linearLow[i] = -limit; linearHigh[i] = limit; break;
        case Motion::Free: linearLow[i] = 1.0f; linearHigh[i] = -1.0f; break;
        }
        switch (angular[i]) {
        case Motion::Locked: angLow[i] = 0.0f; angHigh[i] = 0.0f; break;
        case Motion::Limited:
            angLow[i] = angularLow[i] * MathUtil::Deg2Rad;
            angHigh[i] = angularHigh[i] * MathUtil::Deg2Rad;
            break;
        case Motion::Free: angLow[i] = 1.0f; angHigh[i] = -1.0f; break;
        }
    }
    dof.setLinearLowerLimit(linearLow);
    dof.setLinearUpperLimit(linearHigh);
    dof.setAngularLowerLimit(angLow);
    dof.setAngularUpperLimit(angHigh);
    for (int i = 0; i < 6; ++i) {
        const bool driven = drives[i].Spring > 0.0f || drives[i].Damper > 0.0f;
        // Called for undriven axes too, so a drive whose gains have dropped to zero is turned off
        // on the existing constraint.
        dof.enableSpring(i, driven);
        if (driven) {
            // One gain may be negative while the other makes the drive active; it is raised to 0,
            // so Spring 50 with Damper -1 gives 50 and 0.
            dof.setStiffness(i, std::max(0.0f, drives[i].Spring));
            dof.setDamping(i, std::max(0.0f, drives[i].Damper));
            // Angular entries start at index 3, so i = 5 reads TargetRotation[2], the z angle, and
            // converts it to radians.
            const float target = i < 3 ? s.TargetPosition[i] : s.TargetRotation[i - 3] * MathUtil::Deg2Rad;
            dof.setEquilibriumPoint(i, target);
        }
    }
}

} // namespace Engine
