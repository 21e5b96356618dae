/*
 * Picks a scene's main camera and converts points between world space, viewport space (0 to 1
 * across the view) and screen pixels. PixelSize feeds Aspect, which feeds ProjectionMatrix, so a
 * render target or viewport change reaches the conversions too. Viewport and screen points carry
 * view depth in z, the distance along the camera's forward axis, and not the depth buffer's value.
 */
#include "engine/render/Camera.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Camera* Camera::FindMain(Scene& scene) {
    Camera* first = nullptr;
    // An active camera with the tag wins at once; failing that, the first active one is returned,
    // or null when there is none.
    for (Camera* camera : scene.FindComponentsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        if (camera->Owner().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

Vec2 Camera::PixelSize() const {
    if (TargetWidth > 0 && TargetHeight > 0) {
        return Vec2(static_cast<float>(TargetWidth), static_cast<float>(TargetHeight));
    }
    const Vec2 screen = Ctx().ScreenSize();
    return Vec2(screen.x * Viewport.Width, screen.y * Viewport.Height);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    // World to camera: the inverse of the camera's placement, without scale.
    const Transform& t = GetTransform();
    const Mat4 rotation = glm::mat4_cast(glm::inverse(t.Rotation()));
    return rotation * glm::translate(Mat4(1.0f), -t.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed: +z goes into the screen.
    const float aspect = Aspect();
    // Keeps the view at least as wide as it is at NarrowestAspect. With NarrowestAspect 0.5 and
    // aspect 0.4, widen is 1.25: an orthographic half height of 5 grows to 6.25, and the half
    // width is 2.5, just as at 0.5.
    const float widen = NarrowestAspect > 0.0f && aspect < NarrowestAspect ? NarrowestAspect / aspect : 1.0f;
    if (Orthographic) {
        const float halfHeight = OrthographicSize * widen;
        const float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, NearClip, FarClip);
    }
    // The tangent is scaled, not the angle, because the visible extent at a given depth grows with
    // the tangent of the half angle.
    const float halfField = std::atan(std::tan(FieldOfView * MathUtil::Deg2Rad * 0.5f) * widen);
    return glm::perspectiveLH_NO(2.0f * halfField, aspect, NearClip, FarClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point in the plane of a perspective camera has no image; the view's centre stands in for a
    // division by zero.
    if (std::abs(clip.w) < 1e-12f) {
        return Vec3(0.5f, 0.5f, view.z);
    }
    const Vec3 ndc = Vec3(clip) / clip.w;
    // An ndc.x of 0.5 becomes 0.75. Points behind the camera still get an x and y, so callers tell
    // them by a negative z.
    return Vec3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Vec2 size = PixelSize();
    const Vec2 origin = TargetWidth > 0 ? Vec2(0.0f)
                                        : Vec2(Viewport.X, Viewport.Y) * Ctx().ScreenSize();
    return Vec3(origin.x + viewport.x * size.x, origin.y + viewport.y * size.y, viewport.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    const Mat4 inverseProjection = glm::inverse(ProjectionMatrix());
    // A point on the near plane and one on the far plane, in view space.
    Vec4 nearPoint = inverseProjection * Vec4(ndc, -1.0f, 1.0f);
    Vec4 farPoint = inverseProjection * Vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // With the near point at depth 1 and the far point at 101, a wanted depth of 51 gives t = 0.5.
    // Working along a line suits both projections.
    const Vec3 direction = Vec3(farPoint - nearPoint);
    // Where that line reaches view depth z.
    const float t = std::abs(direction.z) > 1e-12f ? (viewport.z - nearPoint.z) / direction.z : 0.0f;
    const Vec3 viewPoint = Vec3(nearPoint) + direction * t;
    return Vec3(glm::inverse(ViewMatrix()) * Vec4(viewPoint, 1.0f));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 size = PixelSize();
    const Vec2 origin = TargetWidth > 0 ? Vec2(0.0f)
                                        : Vec2(Viewport.X, Viewport.Y) * Ctx().ScreenSize();
    const Vec3 viewport((screen.x - origin.x) / size.x, (screen.y - origin.y) / size.y, screen.z);
    return ViewportToWorldPoint(viewport);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, NearClip));
    // Only the direction matters, so one unit deeper is enough. The ray starts on the near plane,
    // not at the camera's position.
    const Vec3 farPoint = ScreenToWorldPoint(Vec3(screen, NearClip + 1.0f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

} // namespace Engine
