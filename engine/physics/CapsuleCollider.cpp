/*
 * Builds a Bullet capsule from a radius, a height and a local axis. The setters store their value
 * unchecked and mark the shape dirty; CreateShape applies the scale, rejects unusable sizes and
 * picks the Bullet class for the axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeChecks.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

using ShapeChecks::BadSizeMessage;
using ShapeChecks::Usable;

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

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale, Log& log) const {
    const Vec3 s = glm::abs(scale);
    // The cross-section must stay round, so the radius takes the larger of the two scales across
    // the axis. Scale (1, 2, 3) along Y gives along = 2 and across = 3.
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
    // Testing the raw settings first keeps the silent return for capsules that collapse under
    // scale; a bad radius or height goes on to the warning.
    if (Usable(_radius) && Usable(_height) && (ShapeChecks::Collapsed(radius) || ShapeChecks::Collapsed(height))) {
        return nullptr;
    }
    if (!Usable(_radius) || !Usable(_height) || !Usable(radius) || !Usable(height)) {
        log.Warning(BadSizeMessage);
        return nullptr;
    }
    // Bullet measures only the cylinder between the caps.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    // Radius 0.5 and height 2 leave a cylinder of 1; height 0.8 clamps it to 0, which makes a
    // sphere of that radius.
    switch (_direction) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

} // namespace Engine
