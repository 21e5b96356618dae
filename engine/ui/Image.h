#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

// A coloured shape, optionally showing a sprite texture: a plain or
// rounded rectangle, or a circle. FillAmount cuts it for bars (horizontal,
// vertical) and dials (radial, clockwise from the top).
class Image : public Graphic {
public:
    enum class Shape { Rectangle, RoundedRect, Circle };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    const Texture* Sprite() const { return _sprite; }
    // Not owned; must outlive the image. nullptr draws plain colour.
    void SetSprite(const Texture* sprite) { _sprite = sprite; }
    // The part of the sprite shown (u0, v0, u1, v1), for sprite sheets.
    Vec4 SpriteRect{0.0f, 0.0f, 1.0f, 1.0f};

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    float CornerRadius() const { return _cornerRadius; }
    // In canvas units; also switches the shape to a rounded rectangle.
    void SetCornerRadius(float radius) {
        _cornerRadius = radius;
        _shape = Shape::RoundedRect;
    }
    FillMethod Fill = FillMethod::None;
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // A border drawn around the shape, outside it (canvas units; 0: none).
    float OutlineWidth = 0.0f;
    Color OutlineColor = Colors::Black;

    void Populate(QuadBatch& batch, const UiDrawState& state) override;
    bool HitTest(const Vec2& screen, float scaleFactor) const override;

private:
    const Texture* _sprite = nullptr;
    Shape _shape = Shape::Rectangle;
    float _cornerRadius = 0.0f;
    float _fillAmount = 1.0f;
};

} // namespace Engine
