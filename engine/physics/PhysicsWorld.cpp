/*
 * Keeps a Bullet dynamics world in step with the scene's colliders, rigidbodies and joints.
 * Components register here and receive slots; most changes only mark a slot dirty, and
 * BuildPending later rebuilds the dirty bodies and then the dirty joints. A fixed step builds what
 * is pending, copies moved transforms into Bullet, simulates once, removes broken joints, writes
 * awake dynamic bodies back to their transforms and then handles contacts. Slots own the native
 * objects while Bullet holds raw pointers to them, so constraints leave the world before their
 * bodies, and bodies before their shapes are freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsSlots.h"

#include "engine/app/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

using BulletConvert::FromBt;
using BulletConvert::ToBt;

namespace {

bool IsIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    // A quaternion and its negative are the same rotation, so w near -1 counts as identity too.
    return t.getOrigin().fuzzyZero() && std::abs(q.w()) > 1.0f - 1e-7f;
}

} // namespace

// Decides which pairs of objects Bullet looks at: the layer matrix, and
// only pairs that can produce a contact or trigger event.
class PhysicsWorld::LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld& world) : _world(world) {}

    // Bullet asks this when a pair is about to enter the pair cache and does not ask again for a
    // pair already there. A change that affects the answer therefore has to rebuild the body,
    // which takes its old pairs away.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const auto* a = static_cast<const BodySlot*>(object0->getUserPointer());
        const auto* b = static_cast<const BodySlot*>(object1->getUserPointer());
        // An object without a slot has no layer or owner to judge by, so its pairs are let
        // through.
        if (a == nullptr || b == nullptr) {
            return true;
        }
        if (a->Built.empty() || b->Built.empty()) {
            return false;
        }
        // A body's triggers live in slots of their own with the same owner; this keeps them from
        // pairing with the body's solid colliders.
        if (a->Owner != nullptr && a->Owner == b->Owner) {
            return false;
        }
        // Clamping keeps the array index and the shift below in range for an odd layer number.
        const int layerA = std::clamp(object0->getUserIndex(), 0, 31);
        const int layerB = std::clamp(object1->getUserIndex(), 0, 31);
        // IgnoreLayerCollision writes both directions of the matrix, so looking at one is enough.
        if ((_world._layerMasks[layerA] & (1u << layerB)) == 0) {
            return false;
        }
        if (!a->IsMoving() && !b->IsMoving()) {
            return false;
        }
        // A trigger pair needs only one side that moves, so a kinematic body entering a static
        // trigger is let through although nothing in the pair is dynamic.
        if (a->Trigger || b->Trigger) {
            return true;
        }
        // Solid contacts need something that reacts to them.
        return a->IsDynamic() || b->IsDynamic();
    }

private:
    const PhysicsWorld& _world;
};

PhysicsWorld::PhysicsWorld(Context& context) : _context(context) {
    _layerMasks.fill(AllLayers);
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = ContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = ContactPoolSize;
    _configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _world->setGravity(ToBt(_gravity));
    _filter = std::make_unique<LayerFilter>(*this);
    // Installed before a body can be added, so the first pairs already go through the filter.
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Joints go first because their constraints point at the bodies. The components may outlive
    // this world, so their back pointers are cleared here and below.
    for (auto& joint : _joints) {
        TearDownJoint(*joint);
        joint->Owner->_world = nullptr;
        joint->Owner->_slot = nullptr;
    }
    _joints.clear();
    for (auto& slot : _slots) {
        if (slot->InWorld) {
            _world->removeRigidBody(slot->Body.get());
        }
        // A trigger slot may name an owner too, but the owner's _slot points at its solid slot, so
        // only the solid slot resets it.
        if (slot->Owner != nullptr && !slot->Trigger) {
            slot->Owner->_world = nullptr;
            slot->Owner->_slot = nullptr;
        }
    }
    for (Collider* collider : _colliders) {
        collider->_world = nullptr;
        collider->_slot = nullptr;
    }
    _slots.clear();
    // The pair cache holds a raw pointer to the filter and must let go of it before the members
    // are destroyed.
    _world->getPairCache()->setOverlapFilterCallback(nullptr);
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    if (!BulletConvert::IsFinite(gravity)) {
        _context.GetLog().Warning("Gravity is not finite; gravity unchanged");
        return;
    }
    _gravity = gravity;
    _world->setGravity(ToBt(gravity));
    // Bullet's setGravity passes the new value only to awake bodies. Going through the slots
    // reaches sleeping ones as well, wakes them, and keeps gravity off where a body has it
    // switched off.
    for (auto& slot : _slots) {
        SetNativeSettings(*slot);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        _context.GetLog().Warning("Layer out of range in IgnoreLayerCollision; ignored");
        return;
    }
    if (ignore) {
        // Ignoring layers 2 and 5 clears bit 5 in mask 2 and bit 2 in mask 5, so the matrix stays
        // symmetric.
        _layerMasks[layerA] &= ~(1u << layerB);
        _layerMasks[layerB] &= ~(1u << layerA);
    } else {
        _layerMasks[layerA] |= 1u << layerB;
        _layerMasks[layerB] |= 1u << layerA;
    }
    // Existing pairs were admitted under the old matrix: rebuild them all.
    for (auto& slot : _slots) {
        slot->Dirty = true;
    }
    _anyDirty = true;
}

bool PhysicsWorld::IsLayerCollisionIgnored(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        return false;
    }
    return (_layerMasks[layerA] & (1u << layerB)) == 0;
}

int PhysicsWorld::BodyCount() const {
    // Counts static and trigger bodies as well as rigidbodies. A slot still waiting for its first
    // build does not count.
    return static_cast<int>(std::count_if(_slots.begin(), _slots.end(), [](const auto& s) { return s->InWorld; }));
}

// Registration ---------------------------------------------------------------

PhysicsWorld::BodySlot& PhysicsWorld::CreateSlot(GameObject& object, Rigidbody* owner, bool trigger) {
    auto slot = std::make_unique<BodySlot>();
    slot->Object = &object;
    slot->Owner = owner;
    slot->Trigger = trigger;
    // The slot lives on the heap, so this reference, like the pointers components keep in _slot,
    // stays valid when _slots grows.
    BodySlot& ref = *slot;
    _slots.push_back(std::move(slot));
    _anyDirty = true;
    return ref;
}

void PhysicsWorld::DestroySlot(BodySlot& slot) {
    // Must come before the loop below, which clears the A and B links that this call uses to find
    // the joints.
    TearDownJointsOf(slot);
    if (slot.InWorld) {
        _world->removeRigidBody(slot.Body.get());
    }
    for (auto& joint : _joints) {
        if (joint->B == &slot) {
            // The other end is gone: the joint holds on to the world instead.
            joint->B = nullptr;
            joint->FramesCaptured = false;
        }
        if (joint->A == &slot) {
            joint->A = nullptr;
        }
    }
    // Frees the body and its shapes; the slot reference is dangling from here on.
    std::erase_if(_slots, [&](const auto& s) { return s.get() == &slot; });
}

// A trigger gets a slot of its own even when it sits on a rigidbody. A solid collider joins its
// body's slot, which must exist by then, and one without a body becomes static geometry with its
// own slot.
void PhysicsWorld::AttachCollider(Collider& collider) {
    BodySlot* slot = nullptr;
    Rigidbody* body = collider.AttachedRigidbody();
    if (collider.IsTrigger()) {
        slot = &CreateSlot(collider.Owner(), body, true);
    } else if (body != nullptr) {
        slot = static_cast<BodySlot*>(body->_slot);
    } else {
        slot = &CreateSlot(collider.Owner(), nullptr, false);
    }
    slot->Colliders.push_back(&collider);
    slot->Dirty = true;
    collider._slot = slot;
    _anyDirty = true;
}

void PhysicsWorld::DetachCollider(Collider& collider) {
    auto* slot = static_cast<BodySlot*>(collider._slot);
    collider._slot = nullptr;
    if (slot == nullptr) {
        return;
    }
    std::erase(slot->Colliders, &collider);
    // Static and trigger slots hold a single collider and go with it. A body's solid slot stays,
    // and its Built list still names the collider until the next rebuild.
    if (slot->Owner == nullptr || slot->Trigger) {
        DestroySlot(*slot);
    } else {
        slot->Dirty = true;
        _anyDirty = true;
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._world == this) {
        return;
    }
    collider._world = this;
    _colliders.push_back(&collider);
    _colliderIds.emplace(collider.Id(), &collider);
    AttachCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider._world != this) {
        return;
    }
    // Pairs are ended while the collider is still registered and linked to its slot, since the
    // calls below undo both.
    EndPairsOf(collider);
    DetachCollider(collider);
    std::erase(_colliders, &collider);
    _colliderIds.erase(collider.Id());
    ++_colliderRemovals;
    collider._world = nullptr;
}

void PhysicsWorld::MarkColliderDirty(Collider& collider) {
    if (auto* slot = static_cast<BodySlot*>(collider._slot)) {
        slot->Dirty = true;
        // Dirty and _anyDirty are set together: BuildPending returns at once when _anyDirty is
        // false, however many slots are dirty.
        _anyDirty = true;
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body._world == this) {
        return;
    }
    body._world = this;
    // Set before the colliders move over, because AttachCollider finds the target slot through
    // body._slot.
    body._slot = &CreateSlot(body.Owner(), &body, false);
    // Colliders that now belong to this body move over to it; only the
    // body's own subtree can hold them.
    const std::vector<Collider*> colliders = body.Owner().GetComponentsInChildren<Collider>(true);
    for (Collider* collider : colliders) {
        if (collider->_world == this && collider->AttachedRigidbody() == &body) {
            DetachCollider(*collider);
            AttachCollider(*collider);
        }
    }
    for (auto& joint : _joints) {
        // A joint that gave up because one of its bodies was not in the world gets another try.
        // CreateSlot has already set _anyDirty, so the next BuildPending reaches it.
        joint->Dirty = true;
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body._world != this) {
        return;
    }
    auto* slot = static_cast<BodySlot*>(body._slot);
    std::vector<Collider*> moving;
    for (Collider* collider : _colliders) {
        auto* own = static_cast<BodySlot*>(collider->_slot);
        // Takes the colliders in the body's solid slot and also its triggers, whose slots are
        // separate but name the body as owner.
        if (own == slot || (own != nullptr && own->Owner == &body)) {
            moving.push_back(collider);
        }
    }
    // The links are cut before any collider is attached again, so the body no longer counts as
    // part of this world when new slots are chosen.
    body._world = nullptr;
    body._slot = nullptr;
    for (Collider* collider : moving) {
        // This destroys the body's trigger slots at once; the solid slot only loses its colliders
        // and is destroyed after the loop.
        DetachCollider(*collider);
    }
    DestroySlot(*slot);
    for (Collider* collider : moving) {
        AttachCollider(*collider);
    }
}

void PhysicsWorld::MarkBodyDirty(Rigidbody& body) {
    if (auto* slot = static_cast<BodySlot*>(body._slot)) {
        slot->Dirty = true;
        _anyDirty = true;
    }
}

// Updates drag, gravity use, frozen axes and sleep threshold on the live body. Mass and body type
// are used only when the body is built, so changing those takes MarkBodyDirty.
void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
    if (auto* slot = static_cast<BodySlot*>(body._slot)) {
        SetNativeSettings(*slot);
    }
}

// Builds just this slot if it is dirty. The slot keeps ownership, and the pointer holds only until
// the next rebuild replaces the body.
btRigidBody* PhysicsWorld::NativeBody(const Rigidbody& body) {
    auto* slot = static_cast<BodySlot*>(body._slot);
    if (slot == nullptr) {
        return nullptr;
    }
    if (slot->Dirty) {
        BuildSlot(*slot);
    }
    return slot->Body.get();
}

void PhysicsWorld::TeleportBody(Rigidbody& body) {
    auto* slot = static_cast<BodySlot*>(body._slot);
    if (slot == nullptr || slot->Body == nullptr) {
        return;
    }
    const Transform& t = slot->Object->GetTransform();
    // Recording the new pose keeps SyncIn from taking this for another outside move.
    slot->LastPosition = t.Position();
    slot->LastRotation = t.Rotation();
    const btTransform placement = ToBt(slot->LastPosition, slot->LastRotation);
    slot->Body->setWorldTransform(placement);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation transform
    // and its world transform. Setting both makes a jump without speed, so the body does not fling
    // what it touches.
    slot->Body->setInterpolationWorldTransform(placement);
    if (slot->InWorld) {
        // Refreshes the broadphase box so queries made before the next step find the body at its
        // new place.
        _world->updateSingleAabb(slot->Body.get());
    }
}

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint._world == this) {
        return;
    }
    joint._world = this;
    auto slot = std::make_unique<JointSlot>();
    slot->Owner = &joint;
    joint._slot = slot.get();
    _joints.push_back(std::move(slot));
    _anyDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    if (joint._world != this) {
        return;
    }
    auto* slot = static_cast<JointSlot*>(joint._slot);
    // Bullet still holds a raw pointer to the constraint, so it leaves the world before the slot
    // that owns it is erased.
    TearDownJoint(*slot);
    std::erase_if(_joints, [&](const auto& j) { return j.get() == slot; });
    joint._world = nullptr;
    joint._slot = nullptr;
}

void PhysicsWorld::MarkJointDirty(Joint& joint, bool recaptureFrames) {
    if (auto* slot = static_cast<JointSlot*>(joint._slot)) {
        slot->Dirty = true;
        if (recaptureFrames) {
            // Forgetting the frames joins the bodies afresh where they stand at the next build;
            // otherwise a rebuild reuses the old attachment.
            slot->FramesCaptured = false;
        }
        _anyDirty = true;
    }
}

void PhysicsWorld::ApplyJointSettings(Joint& joint) {
    auto* slot = static_cast<JointSlot*>(joint._slot);
    if (slot == nullptr || slot->Constraint == nullptr) {
        return;
    }
    joint.ApplySettings(*slot->Constraint, _context.GetTime().FixedDeltaTime());
    // A resting body would not notice new targets or limits.
    slot->Constraint->getRigidBodyA().activate(true);
    slot->Constraint->getRigidBodyB().activate(true);
    const float step = _context.GetTime().FixedDeltaTime();
    // Bullet compares impulses, which are force times step: a break force of 500 at a step of 0.02
    // gives a threshold of 10. An infinite force means the joint does not break.
    slot->Constraint->setBreakingImpulseThreshold(std::isfinite(joint.BreakForce()) ? joint.BreakForce() * step
                                                                                  : SIMD_INFINITY);
}

btTypedConstraint* PhysicsWorld::NativeConstraint(const Joint& joint) {
    auto* slot = static_cast<JointSlot*>(joint._slot);
    if (slot == nullptr) {
        return nullptr;
    }
    // Builds everything pending, not just this joint, since the joint needs its bodies. The result
    // is still null if the joint could not be built.
    if (slot->Dirty) {
        BuildPending();
    }
    return slot->Constraint.get();
}

// Building ---------------------------------------------------------------------

float PhysicsWorld::BulletDamping(float drag) const {
    // Bullet scales velocity by (1 - damping)^step; we want 1 / (1 + drag * step).
    const float step = _context.GetTime().FixedDeltaTime();
    if (drag <= 0.0f || step <= 0.0f) {
        return 0.0f;
    }
    // Solves (1 - damping)^step = perStep for damping. With drag 2 and step 0.02, perStep is 1 /
    // 1.04 = 0.9615, its 50th power is about 0.141, and the damping is about 0.859.
    const float perStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
}

void PhysicsWorld::SetNativeSettings(BodySlot& slot) {
    if (slot.Body == nullptr || !slot.IsDynamic()) {
        return;
    }
    const Rigidbody& body = *slot.Owner;
    btRigidBody& native = *slot.Body;
    native.setDamping(BulletDamping(body.Drag()), BulletDamping(body.AngularDrag()));
    if (body.UseGravity()) {
        native.setFlags(native.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        native.setGravity(ToBt(_gravity));
    } else {
        // The flag stops the world's own setGravity from giving this body gravity again; the zero
        // below removes what it already had.
        native.setFlags(native.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        native.setGravity(btVector3(0, 0, 0));
    }
    const std::uint32_t c = body.Constraints();
    auto free = [c](Rigidbody::Constraint bit) {
        return (c & static_cast<std::uint32_t>(bit)) != 0 ? 0.0f : 1.0f;
    };
    using C = Rigidbody::Constraint;
    // A frozen axis gets factor 0 and a free one 1, so freezing only position Y gives (1, 0, 1).
    native.setLinearFactor(btVector3(free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)));
    native.setAngularFactor(btVector3(free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)));
    // Energy per unit of mass E = v^2 / 2 gives the speed sqrt(2E); turning
    // keeps Bullet's own ratio of 1.0 to 0.8. Worked in double: the largest
    // float would overflow, and an infinite threshold is what it means.
    const double speed = std::sqrt(2.0 * static_cast<double>(body.SleepThreshold()));
    const auto limit = [](double value) {
        return static_cast<btScalar>(std::min(value, static_cast<double>(std::numeric_limits<float>::max())));
    };
    // A threshold of 0.005 gives a speed of sqrt(0.01) = 0.1 for moving and 0.125 for turning.
    native.setSleepingThresholds(limit(speed), limit(speed * 1.25));
    native.activate(true);
}

// Throws the native body away and makes a new one from the slot's colliders and the object's
// current transform. Pointers to the old body or its shapes are invalid afterwards.
void PhysicsWorld::BuildSlot(BodySlot& slot) {
    // Constraints refer to the body about to be freed. Their joints are marked dirty here and
    // built again by BuildPending.
    TearDownJointsOf(slot);
    btVector3 linear(0, 0, 0);
    btVector3 angular(0, 0, 0);
    const bool hadBody = slot.Body != nullptr;
    if (hadBody) {
        // Saved so that adding a collider or changing a setting does not stop a body in flight.
        linear = slot.Body->getLinearVelocity();
        angular = slot.Body->getAngularVelocity();
    }
    if (slot.InWorld) {
        _world->removeRigidBody(slot.Body.get());
        slot.InWorld = false;
    }
    // Dependents go before what they point at: the body before its shape, and a compound before
    // its children.
    slot.Body.reset();
    slot.Shape.reset();
    slot.ChildShapes.clear();
    slot.Built.clear();
    slot.BuiltScales.clear();
    slot.Unbuilt.clear();
    slot.UnbuiltScales.clear();
    slot.Dirty = false;

    const Transform& placement = slot.Object->GetTransform();
    const Vec3 position = placement.Position();
    const Quat rotation = placement.Rotation();
    const Quat inverse = glm::inverse(rotation);
    auto compound = std::make_unique<btCompoundShape>(false);
    for (Collider* collider : slot.Colliders) {
        const Transform& t = collider->GetTransform();
        const Vec3 scale = t.LossyScale();
        std::unique_ptr<btCollisionShape> shape = collider->CreateShape(scale, _context.GetLog());
        collider->_shapeDirty = false;
        if (shape == nullptr) {
            slot.Unbuilt.push_back(collider);
            // SyncIn compares this scale with the current one and tries the collider again once
            // they differ.
            slot.UnbuiltScales.push_back(scale);
            continue;
        }
        // The compound only borrows the shape; ChildShapes below owns it. The four lists grow
        // together, so one index means the same collider in each.
        compound->addChildShape(ChildPlacement(*collider, position, inverse), shape.get());
        slot.Built.push_back(collider);
        slot.BuiltScales.push_back(scale);
        slot.ChildShapes.push_back(std::move(shape));
    }
    if (slot.Built.empty() && slot.Owner == nullptr) {
        return; // a static collider without a usable shape: nothing to simulate
    }
    const bool dynamic = slot.IsDynamic();
    // Bullet treats mass 0 as immovable, which suits static, kinematic and trigger bodies alike.
    const float mass = dynamic ? slot.Owner->Mass() : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (slot.Built.empty()) {
        // A body without colliders still falls; it just touches nothing.
        slot.Shape = std::make_unique<btEmptyShape>();
        if (dynamic) {
            inertia = btVector3(mass, mass, mass) * 0.1f;
        }
    } else if (slot.Built.size() == 1 && IsIdentity(compound->getChildTransform(0))) {
        // One shape at the body's origin: Bullet's compound path costs about
        // half again as much per contact, so the shape stands on its own.
        slot.Shape = std::move(slot.ChildShapes.front());
        // An empty ChildShapes beside a filled Built is how SyncIn and ColliderBounds recognise a
        // shape that stands alone.
        slot.ChildShapes.clear();
        compound.reset();
        if (dynamic) {
            slot.Shape->calculateLocalInertia(mass, inertia);
        }
    } else {
        if (dynamic) {
            compound->calculateLocalInertia(mass, inertia);
        }
        slot.Shape = std::move(compound);
    }
    // No motion state is given; SyncIn and WriteBack move transforms across themselves.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, slot.Shape.get(), inertia);
    info.m_startWorldTransform = ToBt(position, rotation);
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    slot.Body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *slot.Body;
    // The slot pointer and layer must be in place before addRigidBody, because adding the body can
    // already make Bullet ask LayerFilter about new pairs.
    body.setUserPointer(&slot);
    body.setUserIndex(slot.Object->Layer);
    int flags = body.getCollisionFlags();
    // IsDynamic is false for triggers, so a trigger on a dynamic rigidbody lands here as well and
    // is carried along by its transform.
    const bool followsTransform = slot.Owner != nullptr && !dynamic && slot.IsMoving();
    if (followsTransform) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (slot.Trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body.setCollisionFlags(flags);
    if (followsTransform) {
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    // Group and mask admit everything; the choice of pairs is left to LayerFilter.
    _world->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    slot.InWorld = true;
    slot.LastPosition = position;
    slot.LastRotation = rotation;
    // Comes after addRigidBody, which gives the world's gravity to a dynamic body and would undo a
    // setting made earlier.
    SetNativeSettings(slot);
    if (dynamic && hadBody) {
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }
}

void PhysicsWorld::BuildPending() {
    if (!_anyDirty) {
        return;
    }
    // Cleared before the loops because BuildSlot may raise it again while tearing joints down;
    // clearing it afterwards could lose a request.
    _anyDirty = false;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]->Dirty) {
            BuildSlot(*_slots[i]);
        }
    }
    // Joints come second: they need finished bodies, and this loop also picks up those that the
    // body builds just tore down.
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i]->Dirty) {
            BuildJoint(*_joints[i]);
        }
    }
}

void PhysicsWorld::BuildJoint(JointSlot& slot) {
    TearDownJoint(slot);
    // Cleared up front, so the early returns below do not retry on each pass. The joint waits
    // until something marks it dirty again.
    slot.Dirty = false;
    Joint& joint = *slot.Owner;
    if (joint._broken) {
        return; // waiting for its component to go at the end of the frame
    }
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (own == nullptr) {
        _context.GetLog().Warning("Joint needs a Rigidbody on its object; joint ignored");
        return;
    }
    Rigidbody* connected = joint.ConnectedBody();
    if (connected == own) {
        _context.GetLog().Warning("Joint connects a body to itself; joint ignored");
        return;
    }
    if (!own->IsInWorld() || (connected != nullptr && !connected->IsInWorld())) {
        return; // built again when the body comes back
    }
    btRigidBody* a = NativeBody(*own);
    // A joint without a connected body is tied to Bullet's shared fixed body, which stands for the
    // world.
    btRigidBody* b = connected != nullptr ? NativeBody(*connected) : &btTypedConstraint::getFixedBody();
    if (a == nullptr || b == nullptr) {
        return;
    }
    if (!slot.FramesCaptured) {
        // The bodies are joined where the game placed them this frame: a
        // body moved by its transform since the last step has not been
        // synced in yet, and joining at its stale place would hold it off
        // by that frame's move (the longer the frame, the further).
        const auto placed = [](const Rigidbody& body) {
            const Transform& t = body.GetTransform();
            return ToBt(t.Position(), t.Rotation());
        };
        // The anchor is given in the object's local space, while Bullet bodies carry no scale, so
        // scale is applied here.
        const Vec3 scale = own->GetTransform().LossyScale();
        slot.FrameOwn = ToBt(joint.Anchor() * scale, joint.FrameRotation());
        const btTransform world = placed(*own) * slot.FrameOwn;
        // Expresses the joint's world frame in the other body's space. With no rotation, own at x
        // = 2, anchor 1 and the other body at x = 5, the joint is at 3 and the connected frame at
        // -2.
        slot.FrameConnected = (connected != nullptr ? placed(*connected) : b->getWorldTransform()).inverse() * world;
        slot.FramesCaptured = true;
    }
    slot.A = static_cast<BodySlot*>(own->_slot);
    slot.B = connected != nullptr ? static_cast<BodySlot*>(connected->_slot) : nullptr;
    slot.Constraint = joint.CreateConstraint(*a, *b, slot.FrameOwn, slot.FrameConnected);
    // Set even when no constraint was made, so the joint still gets its PreStep call and is torn
    // down with its bodies.
    slot.Built = true;
    if (slot.Constraint != nullptr) {
        // The second argument turns off collisions between the two linked bodies.
        _world->addConstraint(slot.Constraint.get(), true);
        ApplyJointSettings(joint);
    }
}

// Can be called on a joint that has no constraint. It leaves Dirty alone, so a caller that wants
// the joint back must mark it.
void PhysicsWorld::TearDownJoint(JointSlot& slot) {
    if (slot.Constraint != nullptr) {
        _world->removeConstraint(slot.Constraint.get());
        slot.Constraint.reset();
    }
    slot.Built = false;
}

void PhysicsWorld::TearDownJointsOf(BodySlot& slot) {
    for (auto& joint : _joints) {
        if (joint->Built && (joint->A == &slot || joint->B == &slot)) {
            TearDownJoint(*joint);
            joint->Dirty = true;
            _anyDirty = true;
        }
    }
}

// Stepping ---------------------------------------------------------------------

void PhysicsWorld::SyncIn() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        BodySlot& slot = *_slots[i];
        // Checked before the test for a missing body, because a static collider without a shape
        // has no body and would otherwise not be tried again.
        for (std::size_t c = 0; c < slot.Unbuilt.size(); ++c) {
            if (slot.Unbuilt[c]->GetTransform().LossyScale() != slot.UnbuiltScales[c]) {
                slot.Dirty = true;
                _anyDirty = true;
            }
        }
        if (slot.Body == nullptr) {
            continue;
        }
        for (std::size_t c = 0; c < slot.Built.size(); ++c) {
            // Scale is baked into the shape when it is created, so a change calls for a rebuild
            // rather than a move.
            if (slot.Built[c]->GetTransform().LossyScale() != slot.BuiltScales[c]) {
                slot.Dirty = true;
                _anyDirty = true;
            }
        }
        if (slot.Body->getUserIndex() != slot.Object->Layer) {
            // A new layer means new pairs under the collision matrix.
            slot.Dirty = true;
            _anyDirty = true;
        }
        const Transform& t = slot.Object->GetTransform();
        const Vec3 position = t.Position();
        const Quat rotation = t.Rotation();
        // Done before the body's own move check, since a child can move while the body stays
        // still.
        if (!slot.ChildShapes.empty()) {
            SyncChildren(slot, position, rotation);
        }
        // Exact comparison works because the stored pose is what the transform itself read back.
        if (position == slot.LastPosition && rotation == slot.LastRotation) {
            continue;
        }
        slot.LastPosition = position;
        slot.LastRotation = rotation;
        const btTransform placement = ToBt(position, rotation);
        slot.Body->setWorldTransform(placement);
        // A dynamic body jumps without gaining speed. A kinematic one keeps its old interpolation
        // transform, from which Bullet works out the velocity it passes on to what it pushes.
        if (slot.IsDynamic()) {
            slot.Body->setInterpolationWorldTransform(placement);
            slot.Body->activate(true);
        }
        if (slot.InWorld) {
            _world->updateSingleAabb(slot.Body.get());
        }
    }
    // Rebuilds what the loop has just marked, so the caller goes on with current shapes and
    // layers.
    BuildPending();
}

btTransform PhysicsWorld::ChildPlacement(const Collider& collider, const Vec3& bodyPosition, const Quat& inverseRotation) {
    const Transform& t = collider.GetTransform();
    // Takes the collider's centre to world space and then into the body's. Without rotation, a
    // body at x = 10 and a collider at 12 with centre 1 and scale 2 give 14 in the world and 4 in
    // the compound.
    const Vec3 center = t.Position() + t.Rotation() * (collider.Center() * t.LossyScale());
    return ToBt(inverseRotation * (center - bodyPosition), inverseRotation * t.Rotation());
}

void PhysicsWorld::SyncChildren(BodySlot& slot, const Vec3& position, const Quat& rotation) {
    // Colliders on child objects may move on their own (an animated part);
    // their place in the compound follows without a rebuild.
    auto* compound = static_cast<btCompoundShape*>(slot.Shape.get());
    const Quat inverse = glm::inverse(rotation);
    bool moved = false;
    for (std::size_t c = 0; c < slot.Built.size(); ++c) {
        const Collider& collider = *slot.Built[c];
        // A collider on the body's own object moves with the body, so its local placement does not
        // change.
        if (&collider.Owner() == slot.Object) {
            continue;
        }
        const btTransform placement = ChildPlacement(collider, position, inverse);
        const btTransform& current = compound->getChildTransform(static_cast<int>(c));
        // Allows about a millionth of a unit of drift, so rounding does not wake the body on every
        // pass. The inner abs treats a quaternion and its negative as equal.
        const bool same = (placement.getOrigin() - current.getOrigin()).length2() < 1e-12f &&
                          std::abs(std::abs(placement.getRotation().dot(current.getRotation())) - 1.0f) < 1e-7f;
        if (!same) {
            // False puts off recomputing the compound's box, which is done once after the loop.
            compound->updateChildTransform(static_cast<int>(c), placement, false);
            moved = true;
        }
    }
    if (moved) {
        compound->recalculateLocalAabb();
        slot.Body->activate(true);
        if (slot.InWorld) {
            _world->updateSingleAabb(slot.Body.get());
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    // Pending builds must come before SyncIn: a removed collider stays in Built or Unbuilt until
    // its slot is rebuilt, and SyncIn follows those pointers.
    BuildPending();
    SyncIn();
}

void PhysicsWorld::WriteBack() {
    for (auto& s : _slots) {
        BodySlot& slot = *s;
        // Static and kinematic bodies take their pose from the transform, so only dynamic ones
        // write back. A sleeping body has not moved and is skipped.
        if (!slot.InWorld || !slot.IsDynamic() || !slot.Body->isActive()) {
            continue;
        }
        const btTransform& placement = slot.Body->getWorldTransform();
        Transform& t = slot.Object->GetTransform();
        t.SetPosition(FromBt(placement.getOrigin()));
        t.SetRotation(FromBt(placement.getRotation()));
        // Remember what the transform reads back, so only outside moves
        // count as teleports.
        slot.LastPosition = t.Position();
        slot.LastRotation = t.Rotation();
    }
}

void PhysicsWorld::OnFixedStep(float step) {
    if (step <= 0.0f) {
        return;
    }
    _lastStep = step;
    BuildPending();
    SyncIn();
    for (auto& joint : _joints) {
        if (joint->Built && joint->A != nullptr && joint->A->Body != nullptr) {
            btRigidBody& b = joint->B != nullptr && joint->B->Body != nullptr ? *joint->B->Body
                                                                              : btTypedConstraint::getFixedBody();
            btRigidBody& a = *joint->A->Body;
            // Bullet does not wake a resting body that a kinematic one drags.
            if (a.isKinematicObject() && !b.isActive()) {
                b.activate(true);
            } else if (b.isKinematicObject() && !a.isActive()) {
                a.activate(true);
            }
            joint->Owner->PreStep(a, b, joint->FrameOwn, joint->FrameConnected, step);
        }
    }
    int iterations = DefaultSolverIterations;
    for (auto& slot : _slots) {
        if (slot->Body != nullptr) {
            // Taken before the solver runs, since the step replaces the velocity a body had on
            // approach.
            slot->PreVelocity = FromBt(slot->Body->getLinearVelocity());
            if (slot->InWorld && slot->IsDynamic() && slot->Body->isActive()) {
                // The solver has one count for the whole world, so the most demanding awake body
                // sets it. Settings of 12 and 4 ask for 16, and a sum below the default changes
                // nothing.
                iterations = std::max(iterations, slot->Owner->SolverIterations() + slot->Owner->SolverVelocityIterations());
            }
        }
    }
    _solverIterations = iterations;
    _world->getSolverInfo().m_numIterations = iterations;
    // Zero substeps makes Bullet advance by exactly this step once, instead of saving up time and
    // cutting it into its own steps.
    _world->stepSimulation(step, 0, step);

    std::vector<Joint*> broken;
    for (auto& joint : _joints) {
        // Bullet disables a constraint whose impulse passes the breaking threshold. Broken joints
        // are gathered first so that destroying them cannot disturb the loop over _joints.
        if (joint->Constraint != nullptr && !joint->Constraint->isEnabled()) {
            broken.push_back(joint->Owner);
        }
    }
    for (Joint* joint : broken) {
        auto* slot = static_cast<JointSlot*>(joint->_slot);
        TearDownJoint(*slot);
        // Keeps BuildJoint from making the constraint again while the component waits to be
        // destroyed.
        joint->_broken = true;
        joint->GetScene().Destroy(*joint);
    }
    // Transforms are updated before contacts are collected and dispatched, so code run from there
    // sees the poses after the step.
    WriteBack();
    CollectContacts();
    DispatchPending();
}

} // namespace Engine
