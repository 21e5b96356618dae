#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Camera;
class GameObject;
class Graphic;

// Where things are drawn on the screen, in whole pixels from the top left
// (the way a picture file and a person count them), for layout checks and
// for tools that report what the player sees.
struct PixelBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    int Area() const { return IsEmpty() ? 0 : Width * Height; }
    // The common part (empty when they only touch or miss).
    PixelBox Intersect(const PixelBox& other) const;
    // Both boxes and everything between them.
    PixelBox Union(const PixelBox& other) const;
    bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    bool operator==(const PixelBox&) const = default;
};

namespace ScreenRects {

// Whether a rectangle is cut to the screen (what is visible) or kept whole
// (what is drawn, part of it perhaps beside the screen).
enum class Clip { ToScreen, None };

// A world box (corners min and max in the space toWorld maps from) as the
// camera draws it on a screen of the given size, clipped to the screen
// unless asked not to; nullopt when nothing of it is in front of the camera
// and on screen.
std::optional<PixelBox> Project(const Camera& camera, const Mat4& toWorld, const Vec3& min, const Vec3& max,
                                const Vec2& screen, Clip clip = Clip::ToScreen);
// The object as the camera draws it: its own colliders' boxes when it has
// any (what a touch can hit), else every drawn mesh below it.
std::optional<PixelBox> OfObject(const Camera& camera, const GameObject& object, const Vec2& screen,
                                 Clip clip = Clip::ToScreen);
// Only the meshes drawn below the object (its look, not its touch area).
std::optional<PixelBox> OfRenderers(const Camera& camera, const GameObject& object, const Vec2& screen,
                                    Clip clip = Clip::ToScreen);
// A screen-space graphic's rectangle (nullopt outside a screen canvas).
std::optional<PixelBox> OfGraphic(const Graphic& graphic, const Vec2& screen, Clip clip = Clip::ToScreen);

} // namespace ScreenRects
} // namespace Engine
