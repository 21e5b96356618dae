/*
 * Keeps a collider registered with the physics world while enabled and tells the world when its
 * shape has changed. The setters test _world: while it is null they change stored values alone,
 * and _shapeDirty remembers that a shape is due.
 */
#include "engine/physics/Collider.h"

#include "engine/app/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    MarkShapeDirty();
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    // Solid and trigger colliders live in different world objects.
    if (_world != nullptr) {
        // The local copy keeps the world reachable for AddCollider, since _world is meant to hold
        // only while the collider is registered.
        PhysicsWorld* world = _world;
        world->RemoveCollider(*this);
        world->AddCollider(*this);
    }
}

void Collider::MarkShapeDirty() {
    _shapeDirty = true;
    if (_world != nullptr) {
        _world->MarkColliderDirty(*this);
    }
}

// Walks from the owner up through its parents and takes the first Rigidbody that is in the world,
// so one that is not is passed over for one further up.
Rigidbody* Collider::AttachedRigidbody() const {
    for (GameObject* o = &Owner(); o != nullptr; o = o->Parent()) {
        if (Rigidbody* body = o->GetComponent<Rigidbody>(); body != nullptr && body->IsInWorld()) {
            return body;
        }
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    if (_world == nullptr) {
        return Bounds{GetTransform().Position(), Vec3(0.0f)};
    }
    return _world->ColliderBounds(*this);
}

void Collider::OnEnable() {
    PhysicsWorld* world = Ctx().GetSystem<PhysicsWorld>();
    if (world == nullptr) {
        Ctx().GetLog().Warning("Collider enabled without a physics world; it will not collide");
        return;
    }
    world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->RemoveCollider(*this);
    }
}

} // namespace Engine
