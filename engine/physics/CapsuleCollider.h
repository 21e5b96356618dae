/*
 * Declares a capsule collider whose radius, height and axis are held unscaled until the shape is
 * built.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along one local axis; Height counts both caps.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, Log& log) const override;

private:
    float _radius = 0.5f;
    // With radius 0.5 this leaves a cylinder of 1; at twice the radius or less the shape is a
    // sphere.
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

} // namespace Engine
