#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// Holds two bodies (or a body and the world) in their relative placement.
class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                        const btTransform& frameOwn,
                                                        const btTransform& frameConnected) override;
};

} // namespace Engine
