#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

#include <optional>

namespace Engine {

class Camera;

// Screen points (pixels, origin bottom-left) to world points through a camera.
class ScreenToWorld {
public:
    // The point under the screen point at that distance in front of the camera.
    static Vec3 AtDepth(const Camera& camera, const Vec2& screen, float depth);
    // Where the ray under the screen point meets the plane; nothing when it
    // runs parallel to it or the plane is behind the camera.
    static std::optional<Vec3> OnPlane(const Camera& camera, const Vec2& screen, const Plane& plane);
    static std::optional<Vec3> OnPlane(const Camera& camera, const Vec2& screen, const Vec3& pointOnPlane,
                                       const Vec3& normal);
};

} // namespace Engine
