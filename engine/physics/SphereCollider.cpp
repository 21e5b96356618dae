/*
 * Turns the stored radius and the object's scale into a Bullet sphere, returning null when none
 * can be made.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeChecks.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

using ShapeChecks::BadSizeMessage;
using ShapeChecks::Usable;

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale, Log& log) const {
    const Vec3 s = glm::abs(scale);
    const float radius = _radius * std::max({s.x, s.y, s.z});
    // Must precede the general check, which would warn about zero. Radius 0.5 at scale 0 returns
    // quietly, while radius -1 still warns.
    if (Usable(_radius) && ShapeChecks::Collapsed(radius)) {
        return nullptr;
    }
    if (!Usable(_radius) || !Usable(radius)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    return std::make_unique<btSphereShape>(radius);
}

} // namespace Engine
