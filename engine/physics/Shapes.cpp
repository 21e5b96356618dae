// The shape builders of the collider kinds, kept together because each is a
// few lines of size checks around one Bullet constructor.
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

namespace {

constexpr const char* BadSizeMessage = "Collider size must be positive and finite; collider ignored";

// The comparison rejects zero, negatives and NaN; the finite check is what stops infinity.
bool Usable(float value) { return std::isfinite(value) && value > 0.0f; }

} // namespace

// The size is stored unchecked. A bad value is reported when CreateShape runs, not here.
void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    MarkShapeDirty();
}

// Bullet boxes take half extents: size (1, 2, 1) at scale (2, 1, 1) gives (1, 1, 0.5). The raw
// size is checked as well as the result because abs would hide a negative one: -2 at scale 1 would
// pass as a half extent of 1. Checking the result catches a zero scale or an overflow.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale, Log& log) const {
    const Vec3 half = glm::abs(_size * scale) * 0.5f;
    if (!Usable(_size.x) || !Usable(_size.y) || !Usable(_size.z) || !Usable(half.x) || !Usable(half.y) ||
        !Usable(half.z)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    return std::make_unique<btBoxShape>(BulletConvert::ToBt(half));
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

// The absolute scale lets a mirrored object keep its shape: radius 0.5 at scale (1, -3, 2) gives
// 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale, Log& log) const {
    const Vec3 s = glm::abs(scale);
    const float radius = _radius * std::max({s.x, s.y, s.z});
    if (!Usable(_radius) || !Usable(radius)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    return std::make_unique<btSphereShape>(radius);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    MarkShapeDirty();
}

// Height follows the scale of the capsule's own axis, and radius the larger of the other two. For
// a Y capsule with radius 0.5 and height 2 at scale (1, 2, 1), the height becomes 4 and the
// cylinder 4 - 2 * 0.5 = 3. If the height is less than the diameter the cylinder is 0, leaving a
// sphere that is taller than the height asked for.
std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale, Log& log) const {
    const Vec3 s = glm::abs(scale);
    float along = s.y;
    float across = std::max(s.x, s.z);
    if (_direction == Axis::X) {
        along = s.x;
        across = std::max(s.y, s.z);
    } else if (_direction == Axis::Z) {
        along = s.z;
        across = std::max(s.x, s.y);
    }
    const float radius = _radius * across;
    const float height = _height * along;
    if (!Usable(_radius) || !Usable(_height) || !Usable(radius) || !Usable(height)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    // Bullet measures only the cylinder between the caps.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (_direction) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    // Bullet's plain capsule already stands along Y, so this case leaves the switch for the final
    // return.
    case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    MarkShapeDirty();
}

// Builds the convex hull of the scaled points, so hollows in the mesh are filled. A single
// non-finite point discards the whole shape.
std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale, Log& log) const {
    if (_vertices.size() < 4) {
        log.Warning("Mesh collider needs at least four vertices; collider ignored");
        return nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // The bounds start inside out so that the first vertex sets both.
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
        // Passing false skips recomputing the bounding box for each point, which makes the
        // recalcLocalAabb call after the loop necessary. The margin is set before that call
        // because it enters the cached box.
        hull->addPoint(BulletConvert::ToBt(scaled), false);
    }
    const Vec3 extent = max - min;
    // Points lying in one axis-aligned plane have zero extent across it and are refused: a flat
    // quad has four vertices but no volume.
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
