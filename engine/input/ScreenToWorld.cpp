/*
 * Converts screen points to world points through a camera, either at a given depth or by casting a
 * ray onto a plane; the point-and-normal overload builds the plane and hands it to the other.
 */
#include "engine/input/ScreenToWorld.h"

#include "engine/render/Camera.h"

namespace Engine {

Vec3 ScreenToWorld::AtDepth(const Camera& camera, const Vec2& screen, float depth) {
    return camera.ScreenToWorldPoint(Vec3(screen, depth));
}

std::optional<Vec3> ScreenToWorld::OnPlane(const Camera& camera, const Vec2& screen, const Plane& plane) {
    const Ray ray = camera.ScreenPointToRay(screen);
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) {
        return std::nullopt;
    }
    return ray.PointAt(enter);
}

std::optional<Vec3> ScreenToWorld::OnPlane(const Camera& camera, const Vec2& screen, const Vec3& pointOnPlane,
                                           const Vec3& normal) {
    // A normal of almost no length gives no direction to build a plane from.
    if (glm::length(normal) < MathUtil::Epsilon) {
        return std::nullopt;
    }
    return OnPlane(camera, screen, Plane::FromPointNormal(pointOnPlane, normal));
}

} // namespace Engine
