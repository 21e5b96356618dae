#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// The largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, Log& log) const override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
