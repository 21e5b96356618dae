#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A flat surface that records paint in a texel mask over its UV space. The
// surface lies on its object's local x-z plane, centred on Center and
// SurfaceSize across; u runs along +x and v along +z. Each texel holds the
// colour painted last (or none), so counts per colour stay exact. The RGBA
// pixels are there for the renderer to show.
class PaintableSurface : public Component {
public:
    struct Brush {
        Color Paint = Colors::White;
        float Radius = 8.0f; // in texels
    };

    // Resizing clears the paint. Sizes below 1 are refused with a warning.
    void SetResolution(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 SurfaceSize() const { return _surfaceSize; }
    void SetSurfaceSize(const Vec2& size) { _surfaceSize = size; }
    Vec3 Center{0.0f};

    // Each returns the number of texels whose colour changed. A point off
    // the surface is refused with a warning; a disabled surface takes no
    // paint.
    int PaintAtUv(const Vec2& uv, const Brush& brush);
    int PaintAtWorldPoint(const Vec3& world, const Brush& brush);
    // Stamps along the segment, close enough to leave no gaps.
    int PaintStroke(const Vec2& fromUv, const Vec2& toUv, const Brush& brush);
    // Paints where the ray first meets a collider of this object or its
    // children (the tool touching the surface); nothing when it misses.
    int PaintWithRay(const Ray& ray, const Brush& brush, float maxDistance = 100.0f);

    // The UV of a world point projected onto the surface; nothing when it
    // falls outside.
    std::optional<Vec2> WorldToUv(const Vec3& world) const;

    int PaintedCount() const { return _paintedCount; }
    int CountOf(const Color& color) const;
    // Texels of that colour on every active, enabled surface of the scene.
    static int ActiveCountOf(Scene& scene, const Color& color);
    float PaintedFraction() const;
    float FractionOf(const Color& color) const;
    void Reset();

    // Row-major from v = 0, 0xAABBGGRR; unpainted texels are clear.
    const std::vector<std::uint32_t>& Pixels() const { return _pixels; }
    bool IsTextureDirty() const { return _textureDirty; }
    void ClearTextureDirty() { _textureDirty = false; }

protected:
    void Awake() override;

private:
    int PaletteIndex(const Color& color);
    int Stamp(const Vec2& uv, const Brush& brush);

    int _width = 256;
    int _height = 256;
    Vec2 _surfaceSize{1.0f, 1.0f};
    // Per texel: 0 for unpainted, else 1 + index into the palette.
    std::vector<std::uint8_t> _mask;
    std::vector<std::uint32_t> _pixels;
    std::vector<Color> _palette;
    std::vector<int> _counts; // per palette entry
    int _paintedCount = 0;
    bool _textureDirty = false;
};

} // namespace Engine
