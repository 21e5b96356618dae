/*
 * Runs a hinge joint on Bullet's hinge constraint. Limit and motor setters store their value and
 * ask the world to apply it, while a new axis goes through SetAnchor, because the axis is part of
 * the joint frames that CreateConstraint receives. Angle reads back from the built constraint.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/app/Context.h"
#include "engine/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

using BulletConvert::FromBt;
using BulletConvert::ToBt;

void HingeJoint::SetAxis(const Vec3& axis) {
    // The length is tested before normalize divides by it. A NaN length compares false here, so
    // IsFinite is what catches it.
    if (glm::length(axis) < MathUtil::Epsilon || !BulletConvert::IsFinite(axis)) {
        Ctx().GetLog().Warning("Hinge axis must not be zero; axis unchanged");
        return;
    }
    _axis = glm::normalize(axis);
    SetAnchor(Anchor()); // rebuilds the frames
}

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
    auto* hinge = static_cast<btHingeConstraint*>(NativeConstraint());
    return hinge != nullptr ? hinge->getHingeAngle() * MathUtil::Rad2Deg : 0.0f;
}

// The shortest arc turns z onto the axis; the default axis (1, 0, 0) needs a quarter turn about y.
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
        // Limits may come in either order: 45 and -45 become -45 and 45. Unsorted, they would read
        // as a free hinge.
        const float low = std::min(_limits.Min, _limits.Max) * MathUtil::Deg2Rad;
        const float high = std::max(_limits.Min, _limits.Max) * MathUtil::Deg2Rad;
        hinge.setLimit(low, high, 0.9f, 0.3f, 1.0f);
    } else {
        // Lower above upper leaves the hinge free.
        hinge.setLimit(1.0f, -1.0f);
    }
    // Bullet caps the motor by impulse per step, so torque is multiplied by the step: 10 at a step
    // of 0.02 gives 0.2.
    hinge.enableAngularMotor(_useMotor, _motor.TargetVelocity * MathUtil::Deg2Rad,
                             std::max(0.0f, _motor.Force) * step);
}

} // namespace Engine
