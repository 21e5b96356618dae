#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace Utilities {

// Where a screen point lies on the horizontal plane y = planeHeight, seen
// through the camera. The game's cameras look down on their scenes; a ray
// that does not point down has no such point and gives the ray's origin.
class InputPositionUtil {
public:
    InputPositionUtil() = delete;

    static Engine::Vec3 ScreenToWorldPosition(const Engine::Vec2& screen, const Engine::Camera& camera, float planeHeight);
    static Engine::Vec3 ScreenToWorldPosition(const Engine::Vec3& screen, const Engine::Camera& camera, float planeHeight);
};

} // namespace Utilities
