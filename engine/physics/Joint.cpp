/*
 * Holds what the joint kinds share: the connected body, the anchor, the break force and the link
 * to the physics world. A new body or anchor marks the joint dirty in the world, while other
 * changes go through SettingsChanged. Outside a world the values are just stored.
 */
#include "engine/physics/Joint.h"

#include "engine/app/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* Joint::ConnectedBody() const { return _connected.Get(); }

void Joint::SetConnectedBody(Rigidbody* body) {
    // The body is kept as a handle made from its scene and id, so ConnectedBody goes through Get
    // instead of returning a stored raw pointer.
    _connected = body != nullptr ? Handle<Rigidbody>(&GetScene(), body->Id()) : Handle<Rigidbody>();
    if (_world != nullptr) {
        _world->MarkJointDirty(*this, true);
    }
}

void Joint::SetAnchor(const Vec3& anchor) {
    _anchor = anchor;
    if (_world != nullptr) {
        _world->MarkJointDirty(*this, true);
    }
}

void Joint::SetBreakForce(float force) {
    // NaN, zero and negative forces all mean unbreakable. NaN needs its own test because NaN <= 0
    // is false.
    _breakForce = std::isnan(force) || force <= 0.0f ? Unbreakable : force;
    SettingsChanged();
}

void Joint::SettingsChanged() {
    if (_world != nullptr) {
        _world->ApplyJointSettings(*this);
    }
}

btTypedConstraint* Joint::NativeConstraint() const {
    return _world != nullptr ? _world->NativeConstraint(*this) : nullptr;
}

void Joint::OnEnable() {
    PhysicsWorld* world = Ctx().GetSystem<PhysicsWorld>();
    if (world == nullptr) {
        Ctx().GetLog().Warning("Joint enabled without a physics world; it has no effect");
        return;
    }
    world->AddJoint(*this);
}

void Joint::OnDisable() {
    if (_world != nullptr) {
        _world->RemoveJoint(*this);
    }
}

} // namespace Engine
