// Ray and sphere casts and collider bounds.
#include "engine/physics/PhysicsWorld.h"

#include "engine/app/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

using BulletConvert::FromBt;
using BulletConvert::ToBt;

namespace {

// Rays and casts longer than this are cut to it.
constexpr float LongestQuery = 100000.0f;

} // namespace

namespace {

// Bullet's closest-hit callback, for a ray (LocalRayResult) or a sweep
// (LocalConvexResult), that passes over bodies without a built shape, triggers when
// asked to and colliders that Accept turns down, and keeps the compound
// child that was hit.
template <typename Base, typename LocalResult, auto HitObject, typename Accept>
struct FilteredClosest : Base {
    FilteredClosest(const btVector3& from, const btVector3& to, bool ignoreTriggers, Accept accept)
        : Base(from, to), IgnoreTriggers(ignoreTriggers), Accepts(std::move(accept)) {}
    // Runs on broadphase proxies, before Bullet tests the shape itself, so a body turned down here
    // costs no exact test. The user pointer is the slot that BuildSlot stored; an object without
    // one is passed over.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* slot = static_cast<const PhysicsWorld::BodySlot*>(object->getUserPointer());
        return slot != nullptr && !slot->Built.empty() && !(IgnoreTriggers && slot->Trigger) &&
               Base::needsCollision(proxy);
    }
    // Bullet shortens the query to the fraction returned here. Handing back the current closest
    // fraction for a refused collider leaves the query as long as it was, so a collider behind the
    // refused one can still be hit.
    btScalar addSingleResult(LocalResult& result, bool normalInWorldSpace) override {
        const auto* slot = static_cast<const PhysicsWorld::BodySlot*>((result.*HitObject)->getUserPointer());
        // For a convex child of a compound Bullet puts the child's index in m_triangleIndex. A
        // convex shape standing alone comes without shape info and gives -1.
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (!Accepts(*slot, child)) {
            return Base::m_closestHitFraction;
        }
        // Bullet reports only hits no farther than the closest so far, so the child stored last
        // belongs to the hit the base class keeps.
        Child = child;
        return Base::addSingleResult(result, normalInWorldSpace);
    }
    bool IgnoreTriggers;
    Accept Accepts;
    int Child = -1;
};

} // namespace

// A collider is hit when it exists and its layer is in the mask.
bool PhysicsWorld::InMask(const BodySlot& slot, int childIndex, std::uint32_t layerMask) const {
    const Collider* collider = ColliderAt(slot, childIndex);
    // The layer is read from the object now, not from the body's user index, so a layer changed
    // since the last build already counts.
    return collider != nullptr && (layerMask & LayerRegistry::Mask(collider->Owner().Layer)) != 0;
}

std::optional<PhysicsWorld::QueryPath> PhysicsWorld::PathOf(const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.Direction);
    // Written as a negated comparison so that a NaN length fails too. An infinite direction passes
    // the length test and is caught by IsFinite.
    if (!(length > MathUtil::Epsilon) || !BulletConvert::IsFinite(ray.Direction) ||
        !BulletConvert::IsFinite(ray.Origin)) {
        _context.GetLog().Warning("Raycast direction is zero or not finite; no hit");
        return std::nullopt;
    }
    // Direction (0, 0, 2) with an infinite maxDistance gives direction (0, 0, 1) and distance
    // 100000. A zero, negative or NaN maxDistance passes through, so callers test it themselves.
    return QueryPath{std::min(maxDistance, LongestQuery), ray.Direction / length};
}

std::optional<RaycastHit> PhysicsWorld::MakeHit(const btCollisionObject* object, int childIndex, const Vec3& point,
                                                const Vec3& normal, float distance) const {
    const auto* slot = static_cast<const BodySlot*>(object->getUserPointer());
    if (slot == nullptr) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.HitCollider = ColliderAt(*slot, childIndex);
    hit.HitBody = slot->Owner;
    hit.Point = point;
    const float length = glm::length(normal);
    // A zero normal stays zero instead of being divided by its length, which would give NaN.
    hit.Normal = length > 0.0f ? normal / length : Vec3(0.0f);
    hit.Distance = distance;
    return hit.HitCollider != nullptr ? std::optional<RaycastHit>(hit) : std::nullopt;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                TriggerQuery triggers) {
    const auto path = PathOf(ray, maxDistance);
    if (!path || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    // Builds colliders added or changed since the last step so the ray can meet them. It does not
    // pick up mere moves of transforms; SyncTransforms does that.
    BuildPending();
    const btVector3 from = ToBt(ray.Origin);
    const btVector3 to = ToBt(ray.Origin + path->Direction * path->Distance);
    const auto accept = [this, layerMask](const BodySlot& slot, int child) { return InMask(slot, child, layerMask); };
    FilteredClosest<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult,
                    &btCollisionWorld::LocalRayResult::m_collisionObject, decltype(accept)>
        callback(from, to, triggers == TriggerQuery::Ignore, accept);
    _world->rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    // The fraction is relative to the cut path: 0.25 on a path of 40 is a distance of 10.
    return MakeHit(callback.m_collisionObject, callback.Child, FromBt(callback.m_hitPointWorld),
                   FromBt(callback.m_hitNormalWorld), callback.m_closestHitFraction * path->Distance);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   std::uint32_t layerMask, TriggerQuery triggers) {
    const auto path = PathOf(ray, maxDistance);
    if (!path) {
        return std::nullopt;
    }
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        _context.GetLog().Warning("Sphere cast radius must be positive; no hit");
        return std::nullopt;
    }
    if (!(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    BuildPending();
    btSphereShape sphere(radius);
    // Both ends have the same rotation, so the sweep is a pure translation of the sphere's centre.
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.Origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.Origin + path->Direction * path->Distance));
    const auto accept = [this, layerMask](const BodySlot& slot, int child) { return InMask(slot, child, layerMask); };
    FilteredClosest<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult,
                    &btCollisionWorld::LocalConvexResult::m_hitCollisionObject, decltype(accept)>
        callback(from.getOrigin(), to.getOrigin(), triggers == TriggerQuery::Ignore, accept);
    _world->convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    // The distance is how far the sphere's centre travels before touching, not the distance from
    // the origin to the contact point.
    return MakeHit(callback.m_hitCollisionObject, callback.Child, FromBt(callback.m_hitPointWorld),
                   FromBt(callback.m_hitNormalWorld), callback.m_closestHitFraction * path->Distance);
}

// World-space box of the collider's built shape at the body's current placement. Without a body or
// a usable shape it is an empty box at the collider's transform position.
Bounds PhysicsWorld::ColliderBounds(const Collider& collider) {
    BuildPending();
    const auto* slot = static_cast<const BodySlot*>(collider._slot);
    const Vec3 fallback = collider.GetTransform().Position();
    if (slot == nullptr || slot->Body == nullptr) {
        return Bounds{fallback, Vec3(0.0f)};
    }
    const auto it = std::find(slot->Built.begin(), slot->Built.end(), &collider);
    if (it == slot->Built.end()) {
        return Bounds{fallback, Vec3(0.0f)};
    }
    // Built, ChildShapes and the compound's children share one order, so this position serves as
    // the index into each of them.
    const auto index = static_cast<std::size_t>(it - slot->Built.begin());
    btVector3 min;
    btVector3 max;
    if (slot->ChildShapes.empty()) {
        slot->Shape->getAabb(slot->Body->getWorldTransform(), min, max); // the collider's shape stands alone
    } else {
        // Child shapes are kept only when BuildSlot made a compound, which is what makes this cast
        // valid.
        const auto* compound = static_cast<const btCompoundShape*>(slot->Shape.get());
        const btTransform placement =
            slot->Body->getWorldTransform() * compound->getChildTransform(static_cast<int>(index));
        slot->ChildShapes[index]->getAabb(placement, min, max);
    }
    return Bounds::FromMinMax(FromBt(min), FromBt(max));
}

} // namespace Engine
