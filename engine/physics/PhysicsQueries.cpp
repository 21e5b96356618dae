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

// The two tests run at different stages: IgnoreTriggers drops a whole body before its shapes are
// tested, while Mask is checked per hit, since colliders in one compound may sit on objects with
// different layers.
struct QueryFilter {
    std::uint32_t Mask = PhysicsWorld::AllLayers;
    bool IgnoreTriggers = false;
};

} // namespace

// Shared by both casts. Gives no hit when the object has no slot or the slot no built collider;
// HitBody is null for static geometry. A zero normal stays zero instead of being divided by its
// length.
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
    hit.Normal = length > 0.0f ? normal / length : Vec3(0.0f);
    hit.Distance = distance;
    return hit.HitCollider != nullptr ? std::optional<RaycastHit>(hit) : std::nullopt;
}

// Finds the nearest collider whose layer is in the mask. The direction may have any usable length,
// as it is normalised first: with direction (0, 0, 2) and maxDistance 10 the ray ends 10 units
// away, and a hit fraction of 0.25 becomes a Distance of 2.5.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                TriggerQuery triggers) {
    const float length = glm::length(ray.Direction);
    // The negated comparison also refuses a NaN length, which a plain "less than" test would let
    // through.
    if (!(length > MathUtil::Epsilon) || !BulletConvert::IsFinite(ray.Direction) ||
        !BulletConvert::IsFinite(ray.Origin)) {
        _context.GetLog().Warning("Raycast direction is zero or not finite; no hit");
        return std::nullopt;
    }
    if (!(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    // Changed colliders need their shapes before the test. A collider that has left can also still
    // be listed in Built until its slot is rebuilt, and a hit must not return it.
    BuildPending();
    const float distance = std::min(maxDistance, LongestQuery);
    const Vec3 direction = ray.Direction / length;
    const btVector3 from = ToBt(ray.Origin);
    const btVector3 to = ToBt(ray.Origin + direction * distance);

    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        Callback(const btVector3& a, const btVector3& b, const PhysicsWorld& w, QueryFilter f)
            : ClosestRayResultCallback(a, b), World(w), Filter(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* slot = static_cast<const BodySlot*>(object->getUserPointer());
            // Turning away objects without a slot here is what lets addSingleResult use the slot
            // unchecked.
            return slot != nullptr && !slot->Built.empty() && !(Filter.IgnoreTriggers && slot->Trigger) &&
                   ClosestRayResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const auto* slot = static_cast<const BodySlot*>(result.m_collisionObject->getUserPointer());
            // For a compound, Bullet reports the child index in m_triangleIndex. Without shape
            // info, -1 makes ColliderAt take the first collider.
            const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            const Collider* collider = World.ColliderAt(*slot, child);
            if (collider == nullptr || (Filter.Mask & LayerRegistry::Mask(collider->Owner().Layer)) == 0) {
                // Returning the fraction unchanged refuses the hit without shortening the ray, so
                // a collider behind this one can still be found.
                return m_closestHitFraction;
            }
            // Set only for accepted hits, so it belongs to the same hit that the base class
            // stores.
            Child = child;
            return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        }
        const PhysicsWorld& World;
        QueryFilter Filter;
        int Child = -1;
    };
    Callback callback(from, to, *this, QueryFilter{layerMask, triggers == TriggerQuery::Ignore});
    _world->rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    return MakeHit(callback.m_collisionObject, callback.Child, FromBt(callback.m_hitPointWorld),
                   FromBt(callback.m_hitNormalWorld), callback.m_closestHitFraction * distance);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   std::uint32_t layerMask, TriggerQuery triggers) {
    const float length = glm::length(ray.Direction);
    if (!(length > MathUtil::Epsilon) || !BulletConvert::IsFinite(ray.Direction) ||
        !BulletConvert::IsFinite(ray.Origin)) {
        _context.GetLog().Warning("Raycast direction is zero or not finite; no hit");
        return std::nullopt;
    }
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        _context.GetLog().Warning("Sphere cast radius must be positive; no hit");
        return std::nullopt;
    }
    // NaN fails this test as well. Infinity passes and is cut to LongestQuery, which keeps the end
    // point finite.
    if (!(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    BuildPending();
    const float distance = std::min(maxDistance, LongestQuery);
    const Vec3 direction = ray.Direction / length;
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.Origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.Origin + direction * distance));

    struct Callback : btCollisionWorld::ClosestConvexResultCallback {
        Callback(const btVector3& a, const btVector3& b, const PhysicsWorld& w, QueryFilter f)
            : ClosestConvexResultCallback(a, b), World(w), Filter(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* slot = static_cast<const BodySlot*>(object->getUserPointer());
            return slot != nullptr && !slot->Built.empty() && !(Filter.IgnoreTriggers && slot->Trigger) &&
                   ClosestConvexResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            const auto* slot = static_cast<const BodySlot*>(result.m_hitCollisionObject->getUserPointer());
            const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            const Collider* collider = World.ColliderAt(*slot, child);
            if (collider == nullptr || (Filter.Mask & LayerRegistry::Mask(collider->Owner().Layer)) == 0) {
                // As with rays, the sweep goes on past a collider outside the mask.
                return m_closestHitFraction;
            }
            Child = child;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
        const PhysicsWorld& World;
        QueryFilter Filter;
        int Child = -1;
    };
    Callback callback(from.getOrigin(), to.getOrigin(), *this, QueryFilter{layerMask, triggers == TriggerQuery::Ignore});
    _world->convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    return MakeHit(callback.m_hitCollisionObject, callback.Child, FromBt(callback.m_hitPointWorld),
                   FromBt(callback.m_hitNormalWorld), callback.m_closestHitFraction * distance);
}

// World-space box of the collider's built shape. Without a slot, a body or a built shape the
// result is a box of zero size at the transform's position, so callers get a valid place but no
// extent.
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
    // The position in Built is also the index into ChildShapes and the compound's children,
    // because BuildSlot fills all three together.
    const auto index = static_cast<std::size_t>(it - slot->Built.begin());
    btVector3 min;
    btVector3 max;
    if (slot->ChildShapes.empty()) {
        slot->Shape->getAabb(slot->Body->getWorldTransform(), min, max); // the collider's shape stands alone
    } else {
        const auto* compound = static_cast<const btCompoundShape*>(slot->Shape.get());
        // The child transform is relative to the body, so the body's world transform goes on the
        // left.
        const btTransform placement =
            slot->Body->getWorldTransform() * compound->getChildTransform(static_cast<int>(index));
        slot->ChildShapes[index]->getAabb(placement, min, max);
    }
    return Bounds::FromMinMax(FromBt(min), FromBt(max));
}

} // namespace Engine
