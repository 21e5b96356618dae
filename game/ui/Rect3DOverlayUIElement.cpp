/*
 * Turns an element's anchor, pivot and offset into a world position at depth 0.
 */
#include "game/ui/Rect3DOverlayUIElement.h"

#include "engine/scene/GameObject.h"

namespace UI {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(const Engine::Vec3& topLeft, const Engine::Vec3& bottomRight) {
    // With size 1, pivot (0, 1) and no offset, the centre moves by (0.5, -0.5), putting the top
    // left corner on the anchor.
    const Engine::Vec2 offset = RectTransform.Size * (HalfVector - Pivot) + RectTransform.Position;
    const Engine::Vec3 anchored(topLeft.x + (bottomRight.x - topLeft.x) * Anchor.x,
                                bottomRight.y + (topLeft.y - bottomRight.y) * Anchor.y, 0.0f);
    Owner().GetTransform().SetPosition(anchored + Engine::Vec3(offset.x, offset.y, 0.0f));
}

} // namespace UI
