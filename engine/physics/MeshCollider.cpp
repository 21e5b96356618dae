/*
 * Turns a vertex list into a Bullet convex hull: SetVertices stores the points and marks the shape
 * dirty, and CreateShape later scales them, checks them and feeds them to the hull, returning null
 * with a warning when a check fails.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeChecks.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

using ShapeChecks::BadSizeMessage;
using ShapeChecks::Usable;

void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale, Log& log) const {
    if (_vertices.size() < 4) {
        log.Warning("Mesh collider needs at least four vertices; collider ignored");
        return nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    Vec3 min(1e30f);
    Vec3 max(-1e30f);
    for (const Vec3& v : _vertices) {
        const Vec3 scaled = v * scale;
        if (!BulletConvert::IsFinite(scaled)) {
            log.Warning(BadSizeMessage);
            return nullptr;
        }
        min = glm::min(min, scaled);
        max = glm::max(max, scaled);
        // False leaves the hull's bounding box stale, so it isn't recomputed for each point;
        // recalcLocalAabb does that once at the end, after the margin is set.
        hull->addPoint(BulletConvert::ToBt(scaled), false);
    }
    const Vec3 extent = max - min;
    if (!Usable(extent.x) || !Usable(extent.y) || !Usable(extent.z)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    // Bullet pads hulls by its default margin, which would float them 4 cm.
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    return hull;
}

} // namespace Engine
