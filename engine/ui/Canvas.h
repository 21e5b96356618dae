#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerTargetProvider.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class PointerRouter;

class FontLibrary;
class Graphic;
class QuadBatch;

// The root of a screen: its children with RectTransforms are laid out in
// canvas units and drawn over the cameras' picture. With ScaleWithScreen
// the reference resolution (a portrait 1080x1920) is fitted to the screen,
// blending the width and height fits by MatchWidthOrHeight (0 fits the
// width, 1 the height), the same way on every phone.
//
// The canvas is also the UI's pointer target provider: PickAt finds the
// topmost graphic that takes raycasts, so UI blocks what lies beneath.
//
// A world-space canvas lies in its object's xy plane, centred on it and
// facing -z (like a quad), WorldSize canvas units across, each unit
// WorldUnitsPerCanvasUnit long; cameras that see its object's layer draw
// it with the scene, and the main camera's ray hits it.
class Canvas : public Component, public PointerTargetProvider {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreen };
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode Mode = RenderMode::ScreenSpaceOverlay;
    Vec2 WorldSize{400.0f, 200.0f};
    float WorldUnitsPerCanvasUnit = 0.01f;
    bool IsWorldSpace() const { return Mode == RenderMode::WorldSpace; }
    // Canvas units to the object's local space (world-space canvases).
    Mat4 CanvasToLocal() const;

    ScaleMode Scaling = ScaleMode::ScaleWithScreen;
    Vec2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 0.5f;
    // Higher draws later (on top) and is asked first for pointer hits.
    int SortOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The screen in canvas units.
    Vec2 CanvasSize() const;
    Vec2 CanvasToScreen(const Vec2& canvasPoint) const { return canvasPoint * ScaleFactor(); }
    Vec2 ScreenToCanvas(const Vec2& screen) const;

    // Screen canvases 1000 and up; world canvases 500 and up, in front of
    // the scene's colliders but behind every screen.
    float PointerPriority() const override { return (IsWorldSpace() ? 500.0f : 1000.0f) + static_cast<float>(SortOrder); }
    std::optional<PointerHit> PickAt(const Vec2& screen) override;
    // The graphic PickAt would report, or nullptr.
    Graphic* RaycastGraphic(const Vec2& screen);

    // The graphics the next frame draws, in draw order (the last on top):
    // active, enabled and not faded out. The list is the caller's.
    void DrawnGraphics(std::vector<Graphic*>& out) const;

    // Appends every visible graphic in draw order: screen pixels for a
    // screen canvas, world positions for a world-space one.
    void BuildQuads(QuadBatch& batch, FontLibrary& fonts);

protected:
    // A canvas takes pointer events through the scene's pointer router, when
    // the scene has one.
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphic* RaycastAt(const Vec2& point, float scale);
    void Collect(GameObject& object, std::vector<Graphic*>& out) const;

    std::vector<Graphic*> _scratch;
    PointerRouter* _router = nullptr;
};

} // namespace Engine
