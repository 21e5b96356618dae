#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>

class btCollisionShape;

namespace Engine {

class Log;
class PhysicsWorld;
class Rigidbody;

// A shape on a scene object. Solid colliders belong to the nearest
// Rigidbody above them (or stand as static geometry); a trigger only reports
// what enters it. The scene's PhysicsWorld system must exist before a
// collider is enabled. Changes take effect at the next step, query or
// SyncTransforms.
class Collider : public Component {
public:
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The body this collider moves with; nullptr for static geometry.
    Rigidbody* AttachedRigidbody() const;
    // Where the collider is as the physics world last saw it; empty bounds
    // at the object's position when it is not in the world.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeDirty();

    // A shape around the object's origin in its local axes, with the
    // object's scale applied; nullptr (after a warning) when the settings
    // are unusable. The caller owns the shape.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, Log& log) const = 0;

private:
    friend class PhysicsWorld;

    Vec3 _center{0.0f};
    bool _isTrigger = false;
    // Filled by the world while the collider is registered with it.
    PhysicsWorld* _world = nullptr;
    void* _slot = nullptr;
    bool _shapeDirty = true;
};

} // namespace Engine
