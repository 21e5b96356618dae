/*
 * Holds two bodies together with Bullet's fixed constraint, built from the two joint frames; with
 * no settings of its own, it keeps Joint's empty ApplySettings.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                                const btTransform& frameOwn,
                                                                const btTransform& frameConnected) {
    return std::make_unique<btFixedConstraint>(own, connected, frameOwn, frameConnected);
}

} // namespace Engine
