/*
 * Turns a screen point into a collider hit seen through the camera on the same object, and tells
 * the pointer router how early to ask. Enabling looks the router up and registers this component;
 * disabling unregisters it through the stored pointer. Both queries fetch the camera afresh on
 * each call, so a missing camera means priority 0 and no hit.
 */
#include "engine/input/CameraRaycaster.h"

#include "engine/app/Context.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// An OverCanvasOrder of 3 gives UiPriority + 3.5, half a step above canvas order 3 and below order
// 4.
float CameraRaycaster::PointerPriority() const {
    const Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        return 0.0f;
    }
    // Just above the screen canvases it is drawn over (a canvas asks at
    // 1000 + its sort order), so it is touched before them.
    return camera->OverCanvasOrder ? PointerRouter::UiPriority + static_cast<float>(*camera->OverCanvasOrder) + 0.5f
                                   : camera->Depth;
}

std::optional<PointerHit> CameraRaycaster::PickAt(const Vec2& screen) {
    Camera* camera = GetComponent<Camera>();
    PhysicsWorld* physics = Ctx().GetSystem<PhysicsWorld>();
    if (camera == nullptr || physics == nullptr || !IsActiveAndEnabled() || !camera->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    if (camera->TargetWidth <= 0) {
        // A camera on part of the screen only sees points inside its rectangle.
        const Vec2 size = Ctx().ScreenSize();
        // The viewport holds fractions of the screen: X 0.5 and Width 0.5 on an 800-pixel-wide
        // screen accept x from 400 to 800, both edges included.
        const Vec2 min = Vec2(camera->Viewport.X, camera->Viewport.Y) * size;
        const Vec2 max = min + Vec2(camera->Viewport.Width, camera->Viewport.Height) * size;
        if (screen.x < min.x || screen.y < min.y || screen.x > max.x || screen.y > max.y) {
            return std::nullopt;
        }
    }
    const Ray ray = camera->ScreenPointToRay(screen);
    // A layer must be set in both masks to be hit, and the ray reaches no further than the
    // distance between the clip planes.
    const auto hit = physics->Raycast(ray, camera->FarClip - camera->NearClip, EventMask & camera->CullingMask);
    if (!hit) {
        return std::nullopt;
    }
    return PointerHit{.Object = &hit->HitCollider->Owner(),
                      .WorldPoint = hit->Point,
                      .WorldNormal = hit->Normal,
                      .Distance = hit->Distance,
                      .Through = camera};
}

void CameraRaycaster::OnEnable() {
    _router = Ctx().GetSystem<PointerRouter>();
    if (_router == nullptr) {
        Ctx().GetLog().Warning("Camera raycaster enabled without a pointer router; it will not pick");
        return;
    }
    _router->AddProvider(*this);
}

void CameraRaycaster::OnDisable() {
    if (_router != nullptr) {
        _router->RemoveProvider(*this);
        // Cleared so that a second disable does nothing.
        _router = nullptr;
    }
}

} // namespace Engine
