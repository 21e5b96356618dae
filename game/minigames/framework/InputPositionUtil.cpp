/*
 * Turns a screen point into a world point by casting a camera ray onto a horizontal plane; the z
 * of a three-part screen point is ignored.
 */
#include "game/minigames/framework/InputPositionUtil.h"

#include "engine/render/Camera.h"

namespace Utilities {

Engine::Vec3 InputPositionUtil::ScreenToWorldPosition(const Engine::Vec2& screen, const Engine::Camera& camera,
                                                     float planeHeight) {
    return ScreenToWorldPosition(Engine::Vec3(screen, 0.0f), camera, planeHeight);
}

Engine::Vec3 InputPositionUtil::ScreenToWorldPosition(const Engine::Vec3& screen, const Engine::Camera& camera,
                                                     float planeHeight) {
    const Engine::Ray ray = camera.ScreenPointToRay(Engine::Vec2(screen.x, screen.y));
    // Along the ray to the plane: (o.y - h) / sin(angle below the horizon).
    const Engine::Plane plane{Engine::Vectors::Up, -planeHeight};
    // For a ray from height 10 to a plane at 0.3, pointing 30 degrees below the horizon, this
    // becomes 9.7 / 0.5 = 19.4.
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) {
        return ray.Origin;
    }
    return ray.PointAt(distance);
}

} // namespace Utilities
