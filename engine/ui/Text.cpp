/*
 * Turns a string into glyph quads in screen units and adds them to the batch in up to three kinds
 * of pass: shadow, outline and face. Populate is the entry point. It scales the font size,
 * compares the inputs with the _laid members and refills _glyphs when they differ. Colours and
 * offsets are applied while the quads are added, so changing them needs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/render/QuadBatch.h"

namespace Engine {

Font::HorizontalAlign Text::HorizontalOf(Anchor anchor) {
    // Anchor values run row by row, three to a row, so the remainder is the column and the
    // quotient in VerticalOf is the row. MiddleRight is 5: 5 % 3 = 2 gives Right, 5 / 3 = 1 gives
    // Middle. Reordering the enumerators breaks both.
    switch (static_cast<int>(anchor) % 3) {
    case 0: return Font::HorizontalAlign::Left;
    case 1: return Font::HorizontalAlign::Center;
    default: return Font::HorizontalAlign::Right;
    }
}

Font::VerticalAlign Text::VerticalOf(Anchor anchor) {
    switch (static_cast<int>(anchor) / 3) {
    case 0: return Font::VerticalAlign::Top;
    case 1: return Font::VerticalAlign::Middle;
    default: return Font::VerticalAlign::Bottom;
    }
}

// Measures at the unscaled font size, which keeps the result in canvas units; Populate works at
// the scaled size.
float Text::PreferredWidth(FontLibrary& fonts) const { return fonts.Get(Style).MeasureWidth(_text, _fontSize); }

void Text::Populate(QuadBatch& batch, const UiDrawState& state) {
    if (_text.empty()) {
        return;
    }
    const Font& font = state.Fonts.Get(Style);
    const UI::Rect rect = ScreenRect(state.ScaleFactor);
    const float size = _fontSize * state.ScaleFactor;
    // Size and rectangle are compared after scaling, so a new screen scale also forces a layout.
    // _laidSize starts at -1, which no ordinary size equals, so the first text is laid out.
    const bool stale = _laidSize != size || _laidText != _text || _laidRect.Min != rect.Min || _laidRect.Max != rect.Max ||
                       _laidAlignment != Alignment || _laidWrap != Wrap || _laidStyle != Style;
    if (stale) {
        _glyphs.clear();
        const Font::LayoutDesc desc{.Size = size,
                                    .MaxWidth = Wrap ? rect.Size().x : 0.0f,
                                    .Horizontal = HorizontalOf(Alignment),
                                    .Vertical = VerticalOf(Alignment),
                                    .LineSpacing = LineSpacing};
        font.Layout(_text, desc, rect.Min, rect.Max, _glyphs);
        _laidText = _text;
        _laidSize = size;
        _laidRect = rect;
        _laidAlignment = Alignment;
        _laidWrap = Wrap;
        _laidStyle = Style;
    }
    const Texture* atlas = &font.Atlas();
    // Each pass adds one quad per glyph from the same layout; text with shadow and outline takes
    // ten quads per glyph (1 + 8 + 1).
    auto emit = [&](const Vec2& offset, const Color& color) {
        for (const Font::PlacedGlyph& g : _glyphs) {
            batch.AddRect(g.Min + offset, g.Max + offset, color, atlas, g.UvMin, g.UvMax);
        }
    };
    if (ShadowOffset != Vec2(0.0f)) {
        emit(ShadowOffset * state.ScaleFactor, ShadowColor.WithAlpha(ShadowColor.A * state.Alpha));
    }
    if (OutlineWidth > 0.0f) {
        const float w = OutlineWidth * state.ScaleFactor;
        const Color outline = OutlineColor.WithAlpha(OutlineColor.A * state.Alpha);
        // The diagonals use 0.7, close to 1/√2, so all eight copies lie about w from the centre: w
        // = 2 gives (1.4, 1.4), a length of about 1.98.
        const Vec2 offsets[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {w * 0.7f, w * 0.7f}, {-w * 0.7f, w * 0.7f},
                                 {w * 0.7f, -w * 0.7f}, {-w * 0.7f, -w * 0.7f}};
        for (const Vec2& offset : offsets) {
            emit(offset, outline);
        }
    }
    // The face is added last, after the copies that belong behind it.
    emit(Vec2(0.0f), DrawColor(state.Alpha));
}

} // namespace Engine
