/*
 * Paints round stamps into a byte mask and keeps the pixel colours and per-colour counts in step
 * with it, so coverage queries need no scan of the texels. The paint calls turn their input into
 * UV coordinates, check the range and end in Stamp, where paint is written. Between calls, _counts
 * runs parallel to _palette, and its sum equals _paintedCount. Reset clears all of these together,
 * because mask values are meaningless without the palette they index.
 */
#include "engine/painting/PaintableSurface.h"

#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr const char* OutsideMessage = "Paint point is outside the surface; ignored";
// The palette index is one byte, with 0 meaning unpainted.
constexpr std::size_t MaxColors = 255;

// Clamps and rounds each channel to a byte, red lowest: (1, 0.5, 0, 1) becomes 0xFF0080FF.
std::uint32_t Pack(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.R) | (byte(c.G) << 8) | (byte(c.B) << 16) | (byte(c.A) << 24);
}

} // namespace

// A mask that already exists is kept, so a resolution set or paint applied before Awake survives.
void PaintableSurface::Awake() {
    if (_mask.empty()) {
        SetResolution(_width, _height);
    }
}

void PaintableSurface::SetResolution(int width, int height) {
    // The limit is on the product, 16,777,216 texels, so 8192 x 2048 passes as well. Widening to
    // long long keeps the multiplication from overflowing int before the comparison.
    if (width < 1 || height < 1 || static_cast<long long>(width) * height > (1 << 24)) {
        Ctx().GetLog().Warning("Paint mask size must be between 1 and 4096 x 4096; size unchanged");
        return;
    }
    _width = width;
    _height = height;
    Reset();
}

void PaintableSurface::Reset() {
    const auto texels = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _mask.assign(texels, 0);
    _pixels.assign(texels, 0);
    _palette.clear();
    _counts.clear();
    _paintedCount = 0;
    _textureDirty = true;
}

// Finds the colour by exact equality or appends it, returning -1 when the palette is full. Entries
// stay until Reset even when their count drops to zero, because removing one would shift the
// indices stored in the mask.
int PaintableSurface::PaletteIndex(const Color& color) {
    for (std::size_t i = 0; i < _palette.size(); ++i) {
        if (_palette[i] == color) {
            return static_cast<int>(i);
        }
    }
    if (_palette.size() >= MaxColors) {
        return -1;
    }
    _palette.push_back(color);
    _counts.push_back(0);
    return static_cast<int>(_palette.size() - 1);
}

int PaintableSurface::Stamp(const Vec2& uv, const Brush& brush) {
    if (!IsActiveAndEnabled()) {
        return 0;
    }
    // Painting may come before Awake has allocated the mask.
    if (_mask.empty()) {
        Reset();
    }
    const int index = PaletteIndex(brush.Paint);
    if (index < 0) {
        Ctx().GetLog().Warning("Paint surface holds 255 colours already; stroke ignored");
        return 0;
    }
    // Shifted by one because 0 marks an unpainted texel; the 255 colour limit keeps this within a
    // byte.
    const auto value = static_cast<std::uint8_t>(index + 1);
    const std::uint32_t pixel = Pack(brush.Paint);
    const float radius = std::isfinite(brush.Radius) ? std::max(0.5f, brush.Radius) : 0.5f;
    const float cx = uv.x * static_cast<float>(_width);
    const float cy = uv.y * static_cast<float>(_height);
    // The bounding box is clipped to the mask, so a stamp at the edge loses its outer part instead
    // of writing out of range. With width 256, u = 0.5 and radius 8, cx is 128 and x runs from 120
    // to 136.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::ceil(cy + radius)));
    const float r2 = radius * radius;
    int changed = 0;
    for (int y = y0; y <= y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - cy;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            // Distance is measured from the texel's centre. In that example texel 136 has its
            // centre at 136.5, 8.5 away, and is left out.
            if (dx * dx + dy * dy > r2) {
                continue;
            }
            std::uint8_t& texel = _mask[row + static_cast<std::size_t>(x)];
            if (texel == value) {
                continue;
            }
            // An unpainted texel raises the painted total, while a repainted one is taken from its
            // old colour's count, so each painted texel is counted under exactly one colour.
            if (texel == 0) {
                ++_paintedCount;
            } else {
                --_counts[texel - 1];
            }
            texel = value;
            ++_counts[static_cast<std::size_t>(index)];
            _pixels[row + static_cast<std::size_t>(x)] = pixel;
            ++changed;
        }
    }
    _textureDirty = _textureDirty || changed > 0;
    return changed;
}

int PaintableSurface::PaintAtUv(const Vec2& uv, const Brush& brush) {
    // Written as a negated range test so that NaN coordinates are refused too.
    if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f)) {
        Ctx().GetLog().Warning(OutsideMessage);
        return 0;
    }
    return Stamp(uv, brush);
}

// The height above the surface, local.y, is ignored, which is what projects the point. With a
// surface 2 units wide, local x = 0.5 gives u = 0.75. The size is tested first to avoid dividing
// by zero.
std::optional<Vec2> PaintableSurface::WorldToUv(const Vec3& world) const {
    const Vec3 local = GetTransform().InverseTransformPoint(world) - Center;
    if (!(_surfaceSize.x > 0.0f && _surfaceSize.y > 0.0f)) {
        return std::nullopt;
    }
    const Vec2 uv(local.x / _surfaceSize.x + 0.5f, local.z / _surfaceSize.y + 0.5f);
    if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f)) {
        return std::nullopt;
    }
    return uv;
}

int PaintableSurface::PaintAtWorldPoint(const Vec3& world, const Brush& brush) {
    const std::optional<Vec2> uv = WorldToUv(world);
    if (!uv) {
        Ctx().GetLog().Warning(OutsideMessage);
        return 0;
    }
    return Stamp(*uv, brush);
}

int PaintableSurface::PaintStroke(const Vec2& fromUv, const Vec2& toUv, const Brush& brush) {
    // Both ends must be inside. Points interpolated between them then lie inside as well, so the
    // loop calls Stamp directly.
    const bool inside = fromUv.x >= 0.0f && fromUv.x <= 1.0f && fromUv.y >= 0.0f && fromUv.y <= 1.0f &&
                        toUv.x >= 0.0f && toUv.x <= 1.0f && toUv.y >= 0.0f && toUv.y <= 1.0f;
    if (!inside) {
        Ctx().GetLog().Warning(OutsideMessage);
        return 0;
    }
    const Vec2 texels = (toUv - fromUv) * Vec2(static_cast<float>(_width), static_cast<float>(_height));
    // Stamps are at most half a radius apart. A 128 texel stroke with radius 8 has spacing 4, so
    // 32 steps and 33 stamps. Overlaps do not inflate the result, since Stamp skips texels that
    // already have the colour.
    const float spacing = std::max(0.5f, brush.Radius * 0.5f);
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(texels) / spacing)));
    int changed = 0;
    for (int i = 0; i <= steps; ++i) {
        changed += Stamp(fromUv + (toUv - fromUv) * (static_cast<float>(i) / static_cast<float>(steps)), brush);
    }
    return changed;
}

int PaintableSurface::PaintWithRay(const Ray& ray, const Brush& brush, float maxDistance) {
    PhysicsWorld* physics = Ctx().GetSystem<PhysicsWorld>();
    if (physics == nullptr) {
        Ctx().GetLog().Warning("Painting by ray needs a physics world; ignored");
        return 0;
    }
    const std::optional<RaycastHit> hit = physics->Raycast(ray, maxDistance);
    if (!hit || hit->HitCollider == nullptr) {
        return 0;
    }
    GameObject& touched = hit->HitCollider->Owner();
    // The first collider hit must belong to this object or a descendant, so anything in front of
    // the surface blocks the paint.
    if (&touched != &Owner() && !touched.IsChildOf(Owner())) {
        return 0;
    }
    return PaintAtWorldPoint(hit->Point, brush);
}

// Matches the unpacked colour, so two colours that round to the same pixel are still counted
// apart.
int PaintableSurface::CountOf(const Color& color) const {
    for (std::size_t i = 0; i < _palette.size(); ++i) {
        if (_palette[i] == color) {
            return _counts[i];
        }
    }
    return 0;
}

int PaintableSurface::ActiveCountOf(Scene& scene, const Color& color) {
    int total = 0;
    for (const PaintableSurface* surface : scene.FindComponentsOfType<PaintableSurface>()) {
        if (surface->IsActiveAndEnabled()) {
            total += surface->CountOf(color);
        }
    }
    return total;
}

// An empty mask yields 0, which avoids dividing by zero before the first allocation.
float PaintableSurface::PaintedFraction() const {
    return _mask.empty() ? 0.0f : static_cast<float>(_paintedCount) / static_cast<float>(_mask.size());
}

float PaintableSurface::FractionOf(const Color& color) const {
    return _mask.empty() ? 0.0f : static_cast<float>(CountOf(color)) / static_cast<float>(_mask.size());
}

} // namespace Engine
