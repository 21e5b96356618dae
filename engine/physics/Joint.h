#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <limits>
#include <memory>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// Ties its object's Rigidbody to another body, or to the world when there
// is no connected body. The joint frames are taken from where the bodies
// are when the joint is first built (and again when the connected body
// changes), so the joint holds them as they were placed. Destroying or
// disabling the joint removes it from the world.
class Joint : public Component {
public:
    static constexpr float Unbreakable = std::numeric_limits<float>::infinity();

    Rigidbody* ConnectedBody() const;
    // nullptr ties the joint to the world. Allowed at run time.
    void SetConnectedBody(Rigidbody* body);
    // In the object's local space.
    const Vec3& Anchor() const { return _anchor; }
    void SetAnchor(const Vec3& anchor);
    // Newtons; the joint breaks (and its component is destroyed) when the
    // force holding it exceeds this.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force);
    bool IsBroken() const { return _broken; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Asks the world to push changed settings into the built constraint.
    void SettingsChanged();

    // The joint frame's rotation in the object's local axes.
    virtual Quat FrameRotation() const { return IdentityQuat(); }
    // The Bullet constraint between the two bodies (connected is Bullet's
    // fixed body for a world joint), or nullptr for a joint that acts by
    // forces in PreStep. The caller owns it.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                                const btTransform& frameOwn,
                                                                const btTransform& frameConnected) = 0;
    virtual void ApplySettings(btTypedConstraint& /*constraint*/, float /*step*/) {}
    // Runs before every step while the joint is built.
    virtual void PreStep(btRigidBody& /*own*/, btRigidBody& /*connected*/, const btTransform& /*frameOwn*/,
                         const btTransform& /*frameConnected*/, float /*step*/) {}
    // The constraint while built, else nullptr.
    btTypedConstraint* NativeConstraint() const;

private:
    friend class PhysicsWorld;

    Handle<Rigidbody> _connected;
    Vec3 _anchor{0.0f};
    float _breakForce = Unbreakable;
    bool _broken = false;
    PhysicsWorld* _world = nullptr;
    void* _slot = nullptr;
};

} // namespace Engine
