#pragma once

#include "engine/core/Math.h"

namespace Engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 Center{0.0f};
    Vec3 Extents{0.0f}; // half the size on each axis

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }
    bool Contains(const Vec3& point) const {
        const Vec3 d = glm::abs(point - Center);
        return d.x <= Extents.x && d.y <= Extents.y && d.z <= Extents.z;
    }
};

} // namespace Engine
