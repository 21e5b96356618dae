/*
 * Builds the Bullet box for a collider from its size and the object's scale. SetSize stores the
 * value and marks the shape dirty; the size is checked when CreateShape runs.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeChecks.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

using ShapeChecks::BadSizeMessage;
using ShapeChecks::Collapsed;
using ShapeChecks::Usable;

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale, Log& log) const {
    // Bullet takes half sides, and abs drops the sign of a mirrored scale: side 2 under scale -3
    // gives 3.
    const Vec3 half = glm::abs(_size * scale) * 0.5f;
    if (!Usable(_size.x) || !Usable(_size.y) || !Usable(_size.z)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    // A collapsed side gives no shape and no warning; the size itself has already passed its
    // check.
    if (Collapsed(half.x) || Collapsed(half.y) || Collapsed(half.z)) {
        return nullptr;
    }
    if (!Usable(half.x) || !Usable(half.y) || !Usable(half.z)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    return std::make_unique<btBoxShape>(BulletConvert::ToBt(half));
}

} // namespace Engine
