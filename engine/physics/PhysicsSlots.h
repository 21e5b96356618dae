#pragma once

// The world's private records of its Bullet objects, shared by the files
// that implement PhysicsWorld. Nothing outside engine/physics includes it.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace Engine {

// One Bullet body: a Rigidbody with its solid colliders, one static
// collider, or one trigger. Members in creation order (see the world's).
struct PhysicsWorld::BodySlot {
    GameObject* Object = nullptr; // whose placement the body follows
    Rigidbody* Owner = nullptr;   // nullptr for static geometry
    bool Trigger = false;
    std::vector<Collider*> Colliders;
    std::vector<Collider*> Built; // colliders with a shape, in compound child order
    std::vector<Vec3> BuiltScales;
    // Colliders that gave no shape at their scale (shrunk to nothing, say):
    // tried again when that scale changes.
    std::vector<Collider*> Unbuilt;
    std::vector<Vec3> UnbuiltScales;
    std::vector<std::unique_ptr<btCollisionShape>> ChildShapes;
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btRigidBody> Body;
    bool Dirty = true;
    bool InWorld = false;
    Vec3 LastPosition{0.0f};
    Quat LastRotation = IdentityQuat();
    Vec3 PreVelocity{0.0f};

    bool IsDynamic() const { return Owner != nullptr && !Trigger && Owner->Type() == Rigidbody::BodyType::Dynamic; }
    bool IsMoving() const { return Owner != nullptr && Owner->Type() != Rigidbody::BodyType::Static; }
};

struct PhysicsWorld::JointSlot {
    Joint* Owner = nullptr;
    BodySlot* A = nullptr;
    BodySlot* B = nullptr; // nullptr: the world
    std::unique_ptr<btTypedConstraint> Constraint;
    btTransform FrameOwn = btTransform::getIdentity();
    btTransform FrameConnected = btTransform::getIdentity();
    bool FramesCaptured = false;
    bool Built = false;
    bool Dirty = true;
};

} // namespace Engine
