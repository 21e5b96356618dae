/*
 * Holds a body's settings and turns calls on it into Bullet calls while it is registered with a
 * physics world. Settings are stored in fields first, so they can be changed with no world
 * present; with one, the setters for type and mass mark the body dirty and those for drag,
 * gravity, constraints and sleep threshold apply at once. Motion calls fetch the Bullet body
 * through Native() and act on dynamic bodies only. Velocities and forces are not stored here, so
 * those given before the body has a world are lost.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/app/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

using BulletConvert::FromBt;
using BulletConvert::ToBt;

// The world is looked up only here. Without one _world stays null, and the setters then just store
// their values.
void Rigidbody::OnEnable() {
    PhysicsWorld* world = Ctx().GetSystem<PhysicsWorld>();
    if (world == nullptr) {
        Ctx().GetLog().Warning("Rigidbody enabled without a physics world; it will not move");
        return;
    }
    world->AddBody(*this);
}

// The null check covers a body that was enabled without a world and so was never added.
void Rigidbody::OnDisable() {
    if (_world != nullptr) {
        _world->RemoveBody(*this);
    }
}

btRigidBody* Rigidbody::Native() const { return _world != nullptr ? _world->NativeBody(*this) : nullptr; }

bool Rigidbody::CheckFinite(const Vec3& value) const {
    if (BulletConvert::IsFinite(value)) {
        return true;
    }
    Ctx().GetLog().Warning("Rigidbody value is not finite; ignored");
    return false;
}

// Setting the same type again leaves the body unmarked. SetIsKinematic passes through here, so
// calling it with false turns a Static body Dynamic.
void Rigidbody::SetType(BodyType type) {
    if (_type == type) {
        return;
    }
    _type = type;
    if (_world != nullptr) {
        _world->MarkBodyDirty(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Ctx().GetLog().Warning("Rigidbody mass must be positive; mass unchanged");
        return;
    }
    // AddForce also reads this value to scale the mass-independent modes, so it must stay positive
    // and finite.
    _mass = mass;
    if (_world != nullptr) {
        _world->MarkBodyDirty(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    // Bad input becomes no drag, without a warning: -2, NaN and infinity all store 0.
    _drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (_world != nullptr) {
        _world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (_world != nullptr) {
        _world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_world != nullptr) {
        _world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    // Bits beyond the six freeze flags are dropped: 71 & 63 gives 7, which is FreezePosition.
    _constraints = constraints & static_cast<std::uint32_t>(Constraint::FreezeAll);
    if (_world != nullptr) {
        _world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetSleepThreshold(float threshold) {
    // NaN needs its own test because NaN < 0 is false. Zero passes, as it has a meaning of its
    // own.
    if (std::isnan(threshold) || threshold < 0.0f) {
        Ctx().GetLog().Warning("Rigidbody sleep threshold must not be negative; threshold unchanged");
        return;
    }
    _sleepThreshold = threshold;
    if (_world != nullptr) {
        _world->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetSolverIterations(int iterations) { SetIterations(_solverIterations, iterations); }

void Rigidbody::SetSolverVelocityIterations(int iterations) { SetIterations(_solverVelocityIterations, iterations); }

void Rigidbody::SetIterations(int& count, int iterations) {
    if (iterations < 1) {
        Ctx().GetLog().Warning("Rigidbody solver iterations must be at least 1; iterations unchanged");
        return;
    }
    // Only the count is stored; unlike the other setters, this one does not notify the world.
    count = iterations;
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* body = Native();
    return body != nullptr ? FromBt(body->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    // Native() is tested first, so a body outside a world ignores the call without a warning,
    // while a non-finite value is reported whatever the body's type.
    if (btRigidBody* body = Native(); body != nullptr && CheckFinite(velocity) && _type == BodyType::Dynamic) {
        body->setLinearVelocity(ToBt(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect until
        // something woke it.
        body->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* body = Native();
    return body != nullptr ? FromBt(body->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (btRigidBody* body = Native(); body != nullptr && CheckFinite(velocity) && _type == BodyType::Dynamic) {
        body->setAngularVelocity(ToBt(velocity));
        body->activate(true);
    }
}

Vec3 Rigidbody::Position() const {
    const btRigidBody* body = Native();
    // With a body, the pose comes from the simulation rather than from the object's transform,
    // which serves only as the fallback.
    return body != nullptr ? FromBt(body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quat Rigidbody::Rotation() const {
    const btRigidBody* body = Native();
    return body != nullptr ? FromBt(body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* body = Native();
    if (body == nullptr || !CheckFinite(force) || _type != BodyType::Dynamic) {
        return;
    }
    body->activate(true);
    switch (mode) {
    case ForceMode::Force: body->applyCentralForce(ToBt(force)); break;
    // Bullet divides by mass, so multiplying first cancels it: an acceleration of 3 on a mass of 2
    // applies a force of 6 and yields 3 again.
    case ForceMode::Acceleration: body->applyCentralForce(ToBt(force * _mass)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: body->applyCentralImpulse(ToBt(force * _mass)); break;
    }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    btRigidBody* body = Native();
    if (body == nullptr || !CheckFinite(force) || !CheckFinite(worldPoint) || _type != BodyType::Dynamic) {
        return;
    }
    body->activate(true);
    // Bullet expects the point relative to the centre of mass, in world axes: a point at (1, 2, 0)
    // with the centre at (1, 0, 0) gives (0, 2, 0). A force whose line passes through the centre
    // adds no spin.
    const btVector3 offset = ToBt(worldPoint) - body->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: body->applyForce(ToBt(force), offset); break;
    // Scaling by mass makes only the linear part independent of it; the spin still depends on the
    // body's inertia.
    case ForceMode::Acceleration: body->applyForce(ToBt(force * _mass), offset); break;
    case ForceMode::Impulse: body->applyImpulse(ToBt(force), offset); break;
    case ForceMode::VelocityChange: body->applyImpulse(ToBt(force * _mass), offset); break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* body = Native();
    if (body == nullptr || !CheckFinite(torque) || _type != BodyType::Dynamic) {
        return;
    }
    body->activate(true);
    switch (mode) {
    case ForceMode::Force: body->applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration:
        // Rotation's counterpart to multiplying by mass: inverting the world-space inverse inertia
        // gives the inertia tensor, which turns an angular acceleration into the torque that
        // produces it.
        body->applyTorque(body->getInvInertiaTensorWorld().inverse() * ToBt(torque));
        break;
    case ForceMode::Impulse: body->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange:
        body->applyTorqueImpulse(body->getInvInertiaTensorWorld().inverse() * ToBt(torque));
        break;
    }
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (!CheckFinite(position)) {
        return;
    }
    // The transform is written even without a body. A kinematic body follows it, but a dynamic one
    // writes its own pose back to the transform, so it must be teleported as well or the move
    // would be overwritten.
    GetTransform().SetPosition(position);
    if (btRigidBody* body = Native(); body != nullptr && _type == BodyType::Dynamic) {
        _world->TeleportBody(*this);
    }
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    GetTransform().SetRotation(rotation);
    if (btRigidBody* body = Native(); body != nullptr && _type == BodyType::Dynamic) {
        _world->TeleportBody(*this);
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Native();
    // A body that is merely ready to sleep still counts as awake, and one without a Bullet body is
    // reported as not sleeping.
    return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = Native(); body != nullptr && _type == BodyType::Dynamic) {
        // Velocities are cleared first so that the body does not resume its old motion when woken.
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Native(); body != nullptr && _type == BodyType::Dynamic) {
        // Forced activation also resets Bullet's deactivation timer, so the body must stay slow
        // for the full time again before it sleeps.
        body->activate(true);
    }
}

} // namespace Engine
