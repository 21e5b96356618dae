/*
 * Declares a box collider whose sides are stored unscaled, with the object's scale applied when
 * the shape is built.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vec3& Size() const { return _size; }
    // Every side must be positive.
    void SetSize(const Vec3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, Log& log) const override;

private:
    Vec3 _size{1.0f};
};

} // namespace Engine
