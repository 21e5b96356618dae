/*
 * Draws its texture over the whole rectangle in a single call, tinted by colour, state and group
 * alpha.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/QuadBatch.h"

namespace Engine {

void RawImage::Populate(QuadBatch& batch, const UiDrawState& state) {
    const UI::Rect rect = ScreenRect(state.ScaleFactor);
    batch.AddRect(rect.Min, rect.Max, DrawColor(state.Alpha), _texture, Vec2(UVRect.x, UVRect.y), Vec2(UVRect.z, UVRect.w));
}

} // namespace Engine
