/*
 * Works out which pixels something covers on a screen of a given size, counted from the top left.
 * World boxes go through Project, which takes the extent of the projected corners; a graphic's
 * canvas rectangle is scaled straight to pixels. Both end in FromBottomLeft, which flips y and
 * rounds, and both return nullopt when no part is on screen. Objects with several colliders or
 * meshes get the union of their boxes.
 */
#include "engine/ui/ScreenRects.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

PixelBox FromBottomLeft(float minX, float minY, float maxX, float maxY, const Vec2& screen, ScreenRects::Clip clip) {
    // A box wholly beside the screen collapses here: x from -50 to -10 becomes 0 to 0, width 0,
    // which SomeOnScreen then rejects.
    if (clip == ScreenRects::Clip::ToScreen) {
        minX = std::clamp(minX, 0.0f, screen.x);
        maxX = std::clamp(maxX, 0.0f, screen.x);
        minY = std::clamp(minY, 0.0f, screen.y);
        maxY = std::clamp(maxY, 0.0f, screen.y);
    }
    const int left = static_cast<int>(std::floor(minX));
    const int top = static_cast<int>(std::floor(screen.y - maxY));
    const int right = static_cast<int>(std::ceil(maxX));
    const int bottom = static_cast<int>(std::ceil(screen.y - minY));
    return PixelBox{left, top, right - left, bottom - top};
}

// Kept whole, a box is still only reported when some of it is on screen.
bool SomeOnScreen(const PixelBox& box, const Vec2& screen) {
    return !box.Intersect(PixelBox{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)}).IsEmpty();
}

void AddRenderers(const Camera& camera, const GameObject& object, const Vec2& screen, ScreenRects::Clip clip,
                  std::optional<PixelBox>& out) {
    // Stops the descent, so one inactive object hides its whole subtree. Parents above the
    // starting object are not looked at.
    if (!object.ActiveSelf()) {
        return;
    }
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        // Skips this component only; the children are still visited, as they may be on a layer the
        // camera sees.
        if (renderer == nullptr || !renderer->Enabled() || !camera.Sees(object.Layer)) {
            continue;
        }
        const Mesh* mesh = renderer->DrawnMesh();
        if (mesh == nullptr || mesh->Vertices.empty()) {
            continue;
        }
        if (auto box = ScreenRects::Project(camera, object.GetTransform().LocalToWorldMatrix(), mesh->BoundsMin(),
                                            mesh->BoundsMax(), screen, clip)) {
            out = out ? out->Union(*box) : *box;
        }
    }
    for (const auto& child : object.Children()) {
        AddRenderers(camera, *child, screen, clip, out);
    }
}

} // namespace

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    const int left = std::max(X, other.X);
    const int top = std::max(Y, other.Y);
    const int right = std::min(X + Width, other.X + other.Width);
    const int bottom = std::min(Y + Height, other.Y + other.Height);
    // Equal edges count as a miss, so boxes that only touch give zero size, never a negative one.
    if (right <= left || bottom <= top) {
        return PixelBox{left, top, 0, 0};
    }
    return PixelBox{left, top, right - left, bottom - top};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    // An empty box still has a position, which would stretch the result towards it, so the other
    // box is returned alone.
    if (other.IsEmpty()) {
        return *this;
    }
    if (IsEmpty()) {
        return other;
    }
    const int left = std::min(X, other.X);
    const int top = std::min(Y, other.Y);
    const int right = std::max(X + Width, other.X + other.Width);
    const int bottom = std::max(Y + Height, other.Y + other.Height);
    return PixelBox{left, top, right - left, bottom - top};
}

namespace ScreenRects {

std::optional<PixelBox> Project(const Camera& camera, const Mat4& toWorld, const Vec3& min, const Vec3& max,
                                const Vec2& screen, Clip clip) {
    // Starts inside out, so the first corner in front of the camera sets all four limits.
    float minX = 1e30f;
    float minY = 1e30f;
    float maxX = -1e30f;
    float maxY = -1e30f;
    bool inFront = false;
    // The three bits of corner choose min or max for each axis: 5 is binary 101 and gives max.x,
    // min.y, max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                         (corner & 4) != 0 ? max.z : min.z);
        const Vec3 point = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(local, 1.0f)));
        if (point.z <= 0.0f) {
            continue; // behind the camera
        }
        inFront = true;
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    }
    if (!inFront) {
        return std::nullopt;
    }
    const PixelBox box = FromBottomLeft(minX, minY, maxX, maxY, screen, clip);
    if (!SomeOnScreen(box, screen)) {
        return std::nullopt;
    }
    return box;
}

std::optional<PixelBox> OfObject(const Camera& camera, const GameObject& object, const Vec2& screen, Clip clip) {
    std::optional<PixelBox> out;
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (!collider->Enabled()) {
            continue;
        }
        const Bounds bounds = collider->WorldBounds();
        // WorldBounds is already in world space, hence the identity matrix.
        if (auto box = Project(camera, Mat4(1.0f), bounds.Min(), bounds.Max(), screen, clip)) {
            out = out ? out->Union(*box) : *box;
        }
    }
    // The renderers are also used when the colliders are all disabled or off screen, not just when
    // there are none.
    if (out) {
        return out;
    }
    return OfRenderers(camera, object, screen, clip);
}

std::optional<PixelBox> OfRenderers(const Camera& camera, const GameObject& object, const Vec2& screen, Clip clip) {
    std::optional<PixelBox> out;
    AddRenderers(camera, object, screen, clip, out);
    return out;
}

std::optional<PixelBox> OfGraphic(const Graphic& graphic, const Vec2& screen, Clip clip) {
    const RectTransform& rect = graphic.Rect();
    const Canvas* canvas = rect.GetCanvas();
    if (canvas == nullptr || canvas->IsWorldSpace()) {
        return std::nullopt;
    }
    // Turns canvas units into pixels: at a factor of 2, an edge at 100 units lies at pixel 200.
    const float scale = canvas->ScaleFactor();
    const UI::Rect r = rect.CanvasRect();
    const PixelBox box = FromBottomLeft(r.Min.x * scale, r.Min.y * scale, r.Max.x * scale, r.Max.y * scale, screen, clip);
    if (!SomeOnScreen(box, screen)) {
        return std::nullopt;
    }
    return box;
}

} // namespace ScreenRects
} // namespace Engine
