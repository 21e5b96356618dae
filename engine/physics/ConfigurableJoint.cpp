/*
 * Maps per-axis motions, limits and drives onto Bullet's six-degree-of-freedom spring constraint.
 * CreateConstraint supplies the bare constraint and ApplySettings fills in its limits and drives.
 * The setters store their values and call SettingsChanged, which asks the world to apply them to a
 * joint it holds.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

void ConfigurableJoint::SetSettings(const Settings& settings) {
    _settings = settings;
    SettingsChanged();
}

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
    return std::make_unique<btGeneric6DofSpring2Constraint>(own, connected, frameOwn, frameConnected);
}

void ConfigurableJoint::ApplySettings(btTypedConstraint& constraint, float) {
    // This cast relies on CreateConstraint making exactly this type.
    auto& dof = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    const Settings& s = _settings;
    const Motion linear[3] = {s.XMotion, s.YMotion, s.ZMotion};
    const Motion angular[3] = {s.AngularXMotion, s.AngularYMotion, s.AngularZMotion};
    // Bullet numbers the axes 0 to 2 for linear x, y, z and 3 to 5 for angular x, y, z, so the
    // order here matters.
    const Drive drives[6] = {s.XDrive, s.YDrive, s.ZDrive, s.AngularXDrive, s.AngularYDrive, s.AngularZDrive};
    // The two X limits may come in either order: 30 and -10 become -10 and 30. Y and Z mirror one
    // value about zero.
    const float angularLow[3] = {std::min(s.LowAngularXLimit, s.HighAngularXLimit), -s.AngularYLimit,
                                 -s.AngularZLimit};
    const float angularHigh[3] = {std::max(s.LowAngularXLimit, s.HighAngularXLimit), s.AngularYLimit,
                                  s.AngularZLimit};
    btVector3 linearLow;
    btVector3 linearHigh;
    btVector3 angLow;
    btVector3 angHigh;
    // A negative limit counts by its size, because a lower bound above the upper one would free
    // the axis.
    const float limit = std::abs(s.LinearLimit);
    for (int i = 0; i < 3; ++i) {
        // Equal bounds lock an axis and a lower bound above the upper frees it, hence 1 and -1 for
        // Free.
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
        // Either gain alone makes a drive. With neither above zero the spring is switched off,
        // which also ends a drive applied earlier.
        const bool driven = drives[i].Spring > 0.0f || drives[i].Damper > 0.0f;
        dof.enableSpring(i, driven);
        if (driven) {
            dof.setStiffness(i, std::max(0.0f, drives[i].Spring));
            dof.setDamping(i, std::max(0.0f, drives[i].Damper));
            // Linear targets are distances and angular ones become radians: i = 4 reads
            // TargetRotation[1], so 90 degrees about y is passed as about 1.571.
            const float target = i < 3 ? s.TargetPosition[i] : s.TargetRotation[i - 3] * MathUtil::Deg2Rad;
            dof.setEquilibriumPoint(i, target);
        }
    }
}

} // namespace Engine
