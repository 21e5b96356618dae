/*
 * Applies a damped spring between two anchors as plain forces. CreateConstraint returns null, so
 * no Bullet constraint is made and all the work happens in PreStep, which reads both bodies'
 * current poses and velocities.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

void SpringJoint::SetSettings(const Settings& settings) { _settings = settings; }

std::unique_ptr<btTypedConstraint> SpringJoint::CreateConstraint(btRigidBody&, btRigidBody&, const btTransform&,
                                                                 const btTransform&) {
    return nullptr;
}

void SpringJoint::PreStep(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                          const btTransform& frameConnected, float) {
    const btVector3 a = own.getWorldTransform() * frameOwn.getOrigin();
    const btVector3 b = connected.getWorldTransform() * frameConnected.getOrigin();
    const btVector3 delta = b - a;
    const btScalar distance = delta.length();
    // Coinciding anchors give no direction to divide out.
    if (distance < 1e-6f) {
        return;
    }
    const btVector3 direction = delta / distance;
    // Positive stretch pulls together, negative pushes apart: with MaxDistance 2 and Spring 10, a
    // distance of 5 gives 3 and a pull of 30. Between the limits it stays 0 and only damping acts.
    btScalar stretch = 0.0f;
    if (distance > _settings.MaxDistance) {
        stretch = distance - _settings.MaxDistance;
    } else if (distance < _settings.MinDistance) {
        stretch = distance - _settings.MinDistance;
    }
    const btVector3 relOwn = a - own.getCenterOfMassPosition();
    const btVector3 relConnected = b - connected.getCenterOfMassPosition();
    // Positive while the anchors separate, so damping then adds to the pull. Spin counts, since
    // velocities are taken at the anchors.
    const btScalar approach =
        (connected.getVelocityInLocalPoint(relConnected) - own.getVelocityInLocalPoint(relOwn)).dot(direction);
    const btScalar magnitude = _settings.Spring * stretch + _settings.Damper * approach;
    if (magnitude == 0.0f) {
        return;
    }
    const btVector3 force = direction * magnitude;
    if (!own.isStaticOrKinematicObject()) {
        own.activate(true);
        own.applyForce(force, relOwn);
    }
    if (!connected.isStaticOrKinematicObject()) {
        connected.activate(true);
        connected.applyForce(-force, relConnected);
    }
}

} // namespace Engine
