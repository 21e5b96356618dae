#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vec3 Origin{0.0f};
    Vec3 Direction{0.0f, 0.0f, 1.0f}; // unit length

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

// An infinite plane: Dot(Normal, p) + Distance == 0.
struct Plane {
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    float Distance = 0.0f;

    static Plane FromPointNormal(const Vec3& point, const Vec3& normal) {
        const Vec3 n = glm::normalize(normal);
        return {n, -glm::dot(n, point)};
    }
    // Distance along the ray to the plane; false when parallel or behind.
    bool Raycast(const Ray& ray, float& enter) const {
        const float denominator = glm::dot(ray.Direction, Normal);
        const float numerator = -glm::dot(ray.Origin, Normal) - Distance;
        if (std::abs(denominator) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = numerator / denominator;
        return enter > 0.0f;
    }
};

} // namespace Engine
