/*
 * Gathers the graphics under a canvas object, sends them to a quad batch for drawing and finds
 * which one the pointer hits. Drawing and picking share one walk, Collect, so the hit order is the
 * draw order reversed. Screen canvases work in pixels through ScaleFactor; world-space ones work
 * in canvas units at scale 1 and go through CanvasToLocal and the object's transform. While
 * enabled, the canvas is registered with the pointer router, if there is one.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/PointerRouter.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Engine {

void Canvas::OnEnable() {
    _router = Ctx().GetSystem<PointerRouter>();
    if (_router != nullptr) {
        _router->AddProvider(*this);
    }
}

void Canvas::OnDisable() {
    if (_router != nullptr) {
        _router->RemoveProvider(*this);
        _router = nullptr;
    }
}

float Canvas::ScaleFactor() const {
    if (IsWorldSpace()) {
        return 1.0f;
    }
    // A zero or negative reference side would break the division and logarithm below.
    if (Scaling == ScaleMode::ConstantPixelSize || ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const Vec2 screen = Ctx().ScreenSize();
    // Blend in log space, so a screen twice as wide and half as tall as
    // the reference keeps the scale at 1 when matching halfway.
    const float widthLog = std::log2(screen.x / ReferenceResolution.x);
    const float heightLog = std::log2(screen.y / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // On a 1080x2400 screen with the default reference, the width log is 0 and the height log is
    // log2(1.25), about 0.32; matching halfway gives 2^0.16, about 1.12.
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

Vec2 Canvas::CanvasSize() const { return IsWorldSpace() ? WorldSize : Ctx().ScreenSize() / ScaleFactor(); }

// Puts the canvas centre at the object's origin. With the default 400x200 size and 0.01 units, (0,
// 0) maps to (-2, -1) and (400, 200) to (2, 1).
Mat4 Canvas::CanvasToLocal() const {
    const float k = WorldUnitsPerCanvasUnit;
    Mat4 m(1.0f);
    m[0][0] = k;
    m[1][1] = k;
    m[3] = Vec4(-WorldSize.x * 0.5f * k, -WorldSize.y * 0.5f * k, 0.0f, 1.0f);
    return m;
}

Vec2 Canvas::ScreenToCanvas(const Vec2& screen) const { return screen / ScaleFactor(); }

// Depth first, parent before children, so children draw over their parent and later siblings over
// earlier ones. An inactive object drops its whole subtree, while a disabled graphic drops only
// itself.
void Canvas::Collect(GameObject& object, std::vector<Graphic*>& out) const {
    if (!object.ActiveSelf()) {
        return;
    }
    // The owner is exempt, or the walk would stop at this very canvas. A nested canvas that is
    // disabled does not stop it, so its graphics are drawn here.
    if (&object != &Owner()) {
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->Enabled()) {
            return; // a canvas of its own draws itself
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && graphic->Enabled()) {
            out.push_back(graphic);
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, out);
    }
}

void Canvas::DrawnGraphics(std::vector<Graphic*>& out) const {
    if (!IsActiveAndEnabled()) {
        return;
    }
    std::vector<Graphic*> all;
    Collect(Owner(), all);
    for (Graphic* graphic : all) {
        if (CanvasGroup::EffectOn(graphic->Owner()).Alpha > 0.0f && graphic->GetColor().A > 0.0f) {
            out.push_back(graphic);
        }
    }
}

void Canvas::BuildQuads(QuadBatch& batch, FontLibrary& fonts) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // RaycastAt refills the same _scratch, so Populate must not raycast this canvas while the loop
    // runs.
    _scratch.clear();
    Collect(Owner(), _scratch);
    const float scale = ScaleFactor();
    // Marks where this canvas's vertices begin, so the world transform leaves quads already in the
    // batch alone.
    const std::size_t first = batch.Vertices().size();
    for (Graphic* graphic : _scratch) {
        const float alpha = CanvasGroup::EffectOn(graphic->Owner()).Alpha;
        if (alpha <= 0.0f) {
            continue;
        }
        graphic->Populate(batch, UiDrawState{*this, scale, alpha, fonts});
    }
    if (IsWorldSpace()) {
        batch.TransformFrom(first, GetTransform().LocalToWorldMatrix() * CanvasToLocal());
    }
}

Graphic* Canvas::RaycastGraphic(const Vec2& screen) {
    if (!IsActiveAndEnabled()) {
        return nullptr;
    }
    if (!IsWorldSpace()) {
        return RaycastAt(screen, ScaleFactor());
    }
    const Camera* camera = Camera::FindMain(GetScene());
    if (camera == nullptr || !camera->Sees(Owner().Layer)) {
        return nullptr;
    }
    // Where the camera's ray meets the canvas plane, in canvas units.
    const Ray ray = camera->ScreenPointToRay(screen);
    const Mat4 toCanvas = glm::inverse(GetTransform().LocalToWorldMatrix() * CanvasToLocal());
    const Vec3 origin = Vec3(toCanvas * Vec4(ray.Origin, 1.0f));
    // With w = 0 the translation is left out, as a direction needs.
    const Vec3 direction = Vec3(toCanvas * Vec4(ray.Direction, 0.0f));
    if (std::abs(direction.z) < 1e-9f) {
        return nullptr;
    }
    const float t = -origin.z / direction.z;
    if (t < 0.0f) {
        return nullptr;
    }
    const Vec3 point = origin + direction * t;
    return RaycastAt(Vec2(point), 1.0f);
}

Graphic* Canvas::RaycastAt(const Vec2& point, float scale) {
    _scratch.clear();
    Collect(Owner(), _scratch);
    // The last drawn is on top.
    for (auto it = _scratch.rbegin(); it != _scratch.rend(); ++it) {
        Graphic* graphic = *it;
        if (!graphic->RaycastTarget || !graphic->HitTest(point, scale)) {
            continue;
        }
        // Skips just this graphic; the search goes on to those drawn beneath it.
        if (!CanvasGroup::EffectOn(graphic->Owner()).BlocksRaycasts) {
            continue;
        }
        return graphic;
    }
    return nullptr;
}

std::optional<PointerHit> Canvas::PickAt(const Vec2& screen) {
    Graphic* graphic = RaycastGraphic(screen);
    if (graphic == nullptr) {
        return std::nullopt;
    }
    // A label on a button presses the button: the nearest button above
    // the graphic (within this canvas) takes the pointer.
    GameObject* target = &graphic->Owner();
    // Interactability is not checked, so a disabled button still takes the pointer. The owner
    // itself is tested before the walk stops.
    for (GameObject* o = target; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Button>() != nullptr) {
            target = o;
            break;
        }
        if (o == &Owner()) {
            break;
        }
    }
    PointerHit hit;
    hit.Object = target;
    // A screen canvas reports pixels as its world point, with no distance and no camera.
    hit.WorldPoint = Vec3(screen, 0.0f);
    hit.WorldNormal = Vec3(0.0f, 0.0f, -1.0f);
    hit.Distance = 0.0f;
    hit.Through = nullptr;
    if (IsWorldSpace()) {
        if (Camera* camera = Camera::FindMain(GetScene())) {
            const Ray ray = camera->ScreenPointToRay(screen);
            const Vec3 normal = GetTransform().Rotation() * Vectors::Back;
            const float denominator = glm::dot(ray.Direction, normal);
            // Distance along the ray to the plane through the object's position; a ray parallel to
            // that plane gives 0, which leaves the hit at the ray's origin.
            const float t = std::abs(denominator) > 1e-9f ? glm::dot(GetTransform().Position() - ray.Origin, normal) / denominator : 0.0f;
            hit.WorldPoint = ray.Origin + ray.Direction * t;
            hit.WorldNormal = normal;
            hit.Distance = t;
            hit.Through = camera;
        }
    }
    return hit;
}

} // namespace Engine
