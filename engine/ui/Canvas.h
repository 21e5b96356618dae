#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerTargetProvider.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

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
class Canvas : public Component, public PointerTargetProvider {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreen };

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

    float PointerPriority() const override { return 1000.0f + static_cast<float>(SortOrder); }
    std::optional<PointerHit> PickAt(const Vec2& screen) override;
    // The graphic PickAt would report, or nullptr.
    Graphic* RaycastGraphic(const Vec2& screen);

    // Appends every visible graphic in draw order (screen pixels).
    void BuildQuads(QuadBatch& batch, FontLibrary& fonts);

private:
    void Collect(GameObject& object, std::vector<Graphic*>& out) const;

    std::vector<Graphic*> _scratch;
};

} // namespace Engine
