#pragma once

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace Engine {

// A text label in its rectangle. FontSize is the line height in canvas
// units. The layout is kept between frames and redone only when the text,
// size, rectangle or alignment changes.
class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    const std::string& Value() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Anchor Alignment = Anchor::MiddleCenter;
    // Wrap at word breaks to the rectangle's width.
    bool Wrap = true;
    FontLibrary::Style Style = FontLibrary::Style::Bold;
    float LineSpacing = 1.0f;
    // Outline (canvas units; 0: none) and a drop shadow (offset; zero: none).
    float OutlineWidth = 0.0f;
    Color OutlineColor = Colors::Black;
    Vec2 ShadowOffset{0.0f};
    Color ShadowColor = Color{0.0f, 0.0f, 0.0f, 0.5f};

    // Width of the text on one line, in canvas units.
    float PreferredWidth(FontLibrary& fonts) const;

    void Populate(QuadBatch& batch, const UiDrawState& state) override;

    static Font::HorizontalAlign HorizontalOf(Anchor anchor);
    static Font::VerticalAlign VerticalOf(Anchor anchor);

private:
    std::string _text;
    float _fontSize = 48.0f;
    // The last layout and what it was made from.
    std::vector<Font::PlacedGlyph> _glyphs;
    std::string _laidText;
    UI::Rect _laidRect;
    float _laidSize = -1.0f;
    Anchor _laidAlignment = Anchor::MiddleCenter;
    bool _laidWrap = true;
    FontLibrary::Style _laidStyle = FontLibrary::Style::Bold;
};

} // namespace Engine
