#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Engine {

class RenderTexture;

// A view into the scene. It looks along its object's forward (+z) with +y
// up. Screen points are pixels with the origin bottom-left; a camera that
// renders into a texture measures its screen in that texture's pixels.
class Camera : public Component {
public:
    enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };
    struct ViewportRect {
        float X = 0.0f;
        float Y = 0.0f;
        float Width = 1.0f;
        float Height = 1.0f;
    };

    float FieldOfView = 60.0f; // vertical, degrees
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the view height in world units
    // Set (width over height): on a screen narrower than this the view keeps
    // the width it has at this aspect, growing in height, so what stands at
    // the sides of a scene framed for it stays in view on a taller phone.
    // Unset (0): the vertical field is the same at every aspect.
    float NarrowestAspect = 0.0f;
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    float Depth = 0.0f; // cameras draw in increasing depth
    // Set: drawn over the screen canvases of this sort order and below (and
    // under the higher ones), and asked for touches before them: things that
    // float over a screen's UI. Unset: drawn before every screen canvas.
    std::optional<int> OverCanvasOrder;
    std::uint32_t CullingMask = 0xffffffffu;
    ClearMode Clear = ClearMode::SolidColor;
    Color Background = Color::FromHex(0x1f7a4d);
    ViewportRect Viewport;
    // Not owned. When set, the camera draws into it instead of the screen.
    RenderTexture* TargetTexture = nullptr;
    // Set by whoever owns the texture, so projection math knows its size.
    int TargetWidth = 0;
    int TargetHeight = 0;

    // The camera tagged "MainCamera" that is active and enabled, else the
    // first active one; nullptr when there is none.
    static Camera* FindMain(Scene& scene);

    float Aspect() const;
    // Pixel size of what this camera draws to.
    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Ray ScreenPointToRay(const Vec2& screen) const;
    // x, y in pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // screen.z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    bool Sees(int layer) const { return (CullingMask & (1u << layer)) != 0; }
};

} // namespace Engine
