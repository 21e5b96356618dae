/*
 * Paints icons, banknotes, doodles and gradient backdrops as layered 2D shapes, either onto a
 * canvas passed in or into a new texture. Shapes are placed in fractions of their target area, so
 * the same art scales to whatever size is asked for. Icons go through a square frame, while a note
 * stretches over its full rectangle and takes stroke widths and radii from its shorter side. Paint
 * order matters throughout: dark outlines come first, lighter fills cover them, and details go on
 * last. The banknote icon and the note textures share one painter, which hands over to the doodle
 * code as its final step.
 */
#include "engine/render/ProceduralArt.h"

#include "engine/render/Font.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Engine::Art {
namespace {

// Scales the colour channels and keeps alpha, so a shade of an opaque colour stays opaque. A
// factor below 1 darkens.
Color Darker(const Color& c, float k) { return Color{c.R * k, c.G * k, c.B * k, c.A}; }

// Unit square helpers: icons are designed in a 0..1 box and mapped.
struct Frame {
    // The corner that At(0, 0) maps to. Since y grows upwards in the icon designs, this is the
    // bottom left.
    Vec2 Min;
    float Size;
    // Places a design point on the canvas. With Min (50, 0) and Size 100, At(0.5, 0.25) gives
    // (100, 25).
    Vec2 At(float x, float y) const { return Min + Vec2(x, y) * Size; }
    // Scales a radius or stroke width by the same factor as At, without the offset, so line
    // weights keep their proportion to the icon.
    float Len(float v) const { return v * Size; }
};

// Picks the largest square that fits the box and centres it, so icons are not stretched. A 200 by
// 100 box gives a size of 100 shifted 50 along x; the leftover strips stay unpainted.
Frame Fit(const Vec2& min, const Vec2& max) {
    const Vec2 span = max - min;
    const float size = std::min(span.x, span.y);
    return Frame{min + (span - Vec2(size)) * 0.5f, size};
}

// An arc from one angle to another (degrees, counter-clockwise from +x;
// a smaller end angle goes clockwise) as a chain of round-capped lines.
void Arc(PixelCanvas& c, const Vec2& centre, float radius, float fromDegrees, float toDegrees, float width, const Color& color) {
    // The step count is fixed whatever the radius or sweep, so longer arcs get longer chords: 270
    // degrees is split into pieces of just under 17 degrees.
    constexpr int Steps = 16;
    Vec2 last = centre + radius * Vec2(std::cos(fromDegrees * MathUtil::Deg2Rad), std::sin(fromDegrees * MathUtil::Deg2Rad));
    for (int i = 1; i <= Steps; ++i) {
        // The sweep is signed, which is what lets a smaller end angle run clockwise. Converting i
        // to float before dividing by Steps keeps the fraction from truncating to zero.
        const float angle = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / Steps) * MathUtil::Deg2Rad;
        const Vec2 point = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        c.DrawLine(last, point, width, color);
        last = point;
    }
}

void DrawStar(PixelCanvas& c, const Frame& f, const Palette& p) {
    std::array<Vec2, 10> points;
    // Refills the one shared points array at the given scale, so each build must be followed by
    // its fill before the next. Calling it with shrinking scales nests three stars around the same
    // centre, from dark to light.
    auto build = [&](float scale) {
        for (int i = 0; i < 10; ++i) {
            // Starts straight up and moves 36 degrees per point. Even points are tips at radius
            // 0.47 and odd ones are notches at 0.2, which gives five arms.
            const float angle = MathUtil::Pi * 0.5f + static_cast<float>(i) * MathUtil::Pi / 5.0f;
            const float r = (i % 2 == 0 ? 0.47f : 0.2f) * scale;
            points[static_cast<std::size_t>(i)] = f.At(0.5f + std::cos(angle) * r, 0.47f + std::sin(angle) * r);
        }
    };
    build(1.0f);
    c.FillPolygon(points, p.DarkGold);
    build(0.8f);
    c.FillPolygon(points, p.Gold);
    build(0.45f);
    c.FillPolygon(points, p.LightGold);
}

void DrawCoin(PixelCanvas& c, const Frame& f, const Palette& p) {
    // This disc spans y from 0 to 0.92 and the face painted next spans 0.08 to 0.96, so the dark
    // edge shows mostly along the bottom.
    c.FillCircle(f.At(0.5f, 0.46f), f.Len(0.46f), p.DarkGold); // the edge, seen a little from below
    c.FillCircleGradient(f.At(0.5f, 0.52f), f.Len(0.44f), p.LightGold, p.Gold);
    c.StrokeCircle(f.At(0.5f, 0.52f), f.Len(0.33f), f.Len(0.035f), p.DarkGold);
    // A dollar-like sign: an S of two arcs with a bar through it.
    const float w = f.Len(0.06f);
    c.DrawLine(f.At(0.5f, 0.27f), f.At(0.5f, 0.77f), w * 0.7f, p.DarkGold);
    // The upper arc runs counter-clockwise over the top and left and ends at its lowest point, y
    // 0.605 - 0.085 = 0.52. The lower arc starts at its highest point, 0.435 + 0.085 = 0.52, and
    // runs clockwise, so the two join into one S. Changing a centre or the radius alone would
    // break the join.
    Arc(c, f.At(0.5f, 0.605f), f.Len(0.085f), 20.0f, 270.0f, w, p.DarkGold);
    Arc(c, f.At(0.5f, 0.435f), f.Len(0.085f), 90.0f, -160.0f, w, p.DarkGold);
    c.FillCircle(f.At(0.36f, 0.68f), f.Len(0.05f), Colors::White.WithAlpha(0.7f)); // shine
}

void DrawKey(PixelCanvas& c, const Frame& f, const Palette& p) {
    const float shaft = f.Len(0.1f);
    c.StrokeCircle(f.At(0.27f, 0.68f), f.Len(0.16f), f.Len(0.1f), p.DarkGold);
    c.StrokeCircle(f.At(0.27f, 0.68f), f.Len(0.16f), f.Len(0.06f), p.Gold);
    // The dark line is 0.04 wider than the gold one laid over it, leaving an outline of 0.02 on
    // each side of the shaft.
    c.DrawLine(f.At(0.38f, 0.57f), f.At(0.86f, 0.09f), shaft + f.Len(0.04f), p.DarkGold);
    c.DrawLine(f.At(0.38f, 0.57f), f.At(0.86f, 0.09f), shaft, p.Gold);
    // Teeth off the shaft's end.
    c.DrawLine(f.At(0.72f, 0.23f), f.At(0.83f, 0.34f), shaft, p.Gold);
    // Both teeth start on the shaft's centre line, where x + y is 0.95, and go off at right angles
    // by equal steps in x and y. Moving the shaft means moving these starts too.
    c.DrawLine(f.At(0.6f, 0.35f), f.At(0.69f, 0.44f), shaft, p.Gold);
}

void DrawChest(PixelCanvas& c, const Frame& f, const Palette& p) {
    const float r = f.Len(0.06f);
    c.FillRoundedRect(f.At(0.06f, 0.1f), f.At(0.94f, 0.62f), r, p.DarkWood);
    c.FillRoundedRectGradient(f.At(0.09f, 0.13f), f.At(0.91f, 0.6f), r, Darker(p.Wood, 0.85f), p.Wood);
    // The lid overlaps the body by 0.04 and is painted over it, so no gap shows between their
    // rounded corners.
    c.FillRoundedRect(f.At(0.06f, 0.58f), f.At(0.94f, 0.86f), f.Len(0.12f), p.DarkWood);
    c.FillRoundedRectGradient(f.At(0.09f, 0.61f), f.At(0.91f, 0.83f), f.Len(0.1f), p.Wood, Color::Lerp(p.Wood, p.White, 0.2f));
    // Gold bands and the lock.
    for (float x : {0.22f, 0.78f}) {
        // The bands run the full height of body and lid, so they must come before the seam and the
        // lock, which cross or sit above them.
        c.FillRect(f.At(x - 0.05f, 0.1f), f.At(x + 0.05f, 0.86f), p.Gold);
    }
    // Covers the join between body and lid, which overlap from 0.58 to 0.62.
    c.FillRect(f.At(0.06f, 0.57f), f.At(0.94f, 0.63f), p.DarkGold);
    c.FillRoundedRect(f.At(0.4f, 0.42f), f.At(0.6f, 0.66f), f.Len(0.04f), p.Gold);
    c.FillCircle(f.At(0.5f, 0.56f), f.Len(0.035f), p.DarkWood);
    c.DrawLine(f.At(0.5f, 0.55f), f.At(0.5f, 0.47f), f.Len(0.03f), p.DarkWood);
}

void DrawHand(PixelCanvas& c, const Frame& f, const Palette& p) {
    const Color skin = p.Skin;
    const Color edge = Darker(p.Skin, 0.7f);
    // Pointing finger up, three folded fingers, thumb, cuff.
    c.FillRoundedRect(f.At(0.37f, 0.45f), f.At(0.53f, 0.96f), f.Len(0.08f), edge);
    // The finger reaches down to 0.47, below the palm's top at 0.58, so the palm painted next
    // hides its rounded lower end.
    c.FillRoundedRect(f.At(0.39f, 0.47f), f.At(0.51f, 0.94f), f.Len(0.06f), skin);
    c.FillRoundedRect(f.At(0.3f, 0.14f), f.At(0.8f, 0.58f), f.Len(0.12f), edge);
    c.FillRoundedRect(f.At(0.32f, 0.16f), f.At(0.78f, 0.56f), f.Len(0.1f), skin);
    for (float x : {0.56f, 0.66f}) {
        // Two short creases at the top of the palm are enough to divide it into three folded
        // fingers.
        c.DrawLine(f.At(x, 0.56f), f.At(x, 0.44f), f.Len(0.02f), edge);
    }
    c.DrawLine(f.At(0.33f, 0.38f), f.At(0.16f, 0.5f), f.Len(0.13f), edge);
    c.DrawLine(f.At(0.33f, 0.38f), f.At(0.16f, 0.5f), f.Len(0.09f), skin);
    // Painted last to cover the palm's lower edge.
    c.FillRoundedRect(f.At(0.34f, 0.02f), f.At(0.76f, 0.16f), f.Len(0.03f), p.Green);
}

void DrawCheck(PixelCanvas& c, const Frame& f, const Palette& p) {
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.48f), p.DarkGreen);
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.44f), p.Green);
    const float w = f.Len(0.12f);
    // Both strokes share the point (0.44, 0.33), so the tick has no gap at its corner.
    c.DrawLine(f.At(0.27f, 0.52f), f.At(0.44f, 0.33f), w, p.White);
    c.DrawLine(f.At(0.44f, 0.33f), f.At(0.74f, 0.68f), w, p.White);
}

void DrawCross(PixelCanvas& c, const Frame& f, const Palette& p) {
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.48f), Darker(p.Red, 0.7f));
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.44f), p.Red);
    const float w = f.Len(0.12f);
    c.DrawLine(f.At(0.32f, 0.32f), f.At(0.68f, 0.68f), w, p.White);
    c.DrawLine(f.At(0.32f, 0.68f), f.At(0.68f, 0.32f), w, p.White);
}

void DrawVideo(PixelCanvas& c, const Frame& f, const Palette& p) {
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.484f), p.White);
    c.FillCircleGradient(f.At(0.5f, 0.5f), f.Len(0.4375f), Color::FromHex(0xb66cff), Color::FromHex(0x5a1fa8));
    // The triangle's corners average to about (0.51, 0.5), so it looks centred on the disc even
    // though its bounding box sits to the right.
    const Vec2 play[] = {f.At(0.39f, 0.28f), f.At(0.39f, 0.72f), f.At(0.75f, 0.5f)};
    c.FillPolygon(play, p.White);
}

} // namespace

// Draws on top of what the canvas already holds and clears nothing. An icon value without a case
// leaves the canvas as it was.
void DrawIcon(PixelCanvas& canvas, Icon icon, const Vec2& min, const Vec2& max, const Palette& palette) {
    const Frame f = Fit(min, max);
    switch (icon) {
    case Icon::Banknote: {
        // Half extents of a note twice as wide as it is high: in a frame of 100 the note is 96 by
        // 48, centred.
        const Vec2 half(f.Len(0.48f), f.Len(0.24f));
        DrawBanknote(canvas, BanknoteFace{}, f.At(0.5f, 0.5f) - half, f.At(0.5f, 0.5f) + half, palette);
        break;
    }
    case Icon::Coin: DrawCoin(canvas, f, palette); break;
    case Icon::Key: DrawKey(canvas, f, palette); break;
    case Icon::Chest: DrawChest(canvas, f, palette); break;
    case Icon::Star: DrawStar(canvas, f, palette); break;
    case Icon::Hand: DrawHand(canvas, f, palette); break;
    case Icon::CheckMark: DrawCheck(canvas, f, palette); break;
    case Icon::Cross: DrawCross(canvas, f, palette); break;
    case Icon::Video: DrawVideo(canvas, f, palette); break;
    }
}

std::unique_ptr<Texture> IconTexture(Icon icon, int size, const Palette& palette) {
    // The icon and palette are captured by value, so the drawing does not depend on the caller's
    // palette reference. The canvas is square, which is why its width serves for both axes.
    return PixelCanvas::Painted(size, size, [icon, palette](PixelCanvas& canvas) {
        DrawIcon(canvas, icon, Vec2(0.0f), Vec2(static_cast<float>(canvas.Width())), palette);
    });
}

namespace {

// A small seeded sequence in [0, 1], so each seed puts its marks elsewhere.
struct Scatter {
    std::uint32_t State;
    // The arithmetic wraps at 32 bits. Adding 1 turns seed 0 into state 1; from a state of zero
    // the shifts and xors in Next would give zero for ever.
    explicit Scatter(std::uint32_t seed) : State(seed * 2654435761u + 1u) {}
    // Advances the state with three xorshift steps and returns its low 16 bits over 65535, so both
    // 0 and 1 can come up. Seed 0 first gives 8225 / 65535, about 0.126. Each call moves the
    // sequence on, so adding or removing one changes the marks drawn after it.
    float Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return static_cast<float>(State & 0xffff) / 65535.0f;
    }
};

void Heart(PixelCanvas& c, const Vec2& centre, float size, const Color& color) {
    c.FillCircle(centre + Vec2(-size * 0.5f, -size * 0.2f), size * 0.55f, color);
    c.FillCircle(centre + Vec2(size * 0.5f, -size * 0.2f), size * 0.55f, color);
    // The triangle's base reaches 1.02 sizes to each side, just inside the circles' outer reach of
    // 1.05, so the three shapes merge into one outline.
    const std::array<Vec2, 3> tip = {centre + Vec2(-size * 1.02f, 0.0f), centre + Vec2(size * 1.02f, 0.0f),
                                     centre + Vec2(0.0f, size * 1.2f)};
    c.FillPolygon(tip, color);
}

// Marker work on a note's face, in one of the styles.
void DrawDoodle(PixelCanvas& c, DoodleStyle style, std::uint32_t seed, const Vec2& min, const Vec2& size, float unit) {
    // Positions stretch with the note while sizes use unit, its shorter side, so circles stay
    // round. On a 200 by 100 note, at(0.5, 0.5) is 100 across and 50 up, and a width of unit *
    // 0.035 is 3.5.
    auto at = [&](float x, float y) { return min + Vec2(x, y) * size; };
    Scatter r(seed);
    const Color marker = Color::FromHex(0x2f56e0);
    const Color pen = Color::FromHex(0xe0305a);
    const Color black = Color::FromHex(0x141414);
    switch (style) {
    case DoodleStyle::Scribble: {
        Vec2 last = at(0.15f + 0.2f * r.Next(), 0.2f + 0.6f * r.Next());
        for (int i = 0; i < 7; ++i) {
            // Each line starts where the last one ended, giving one unbroken scrawl. The points
            // stay within 0.12 to 0.88 across and 0.15 to 0.85 up, clear of the note's edges.
            const Vec2 point = at(0.12f + 0.76f * r.Next(), 0.15f + 0.7f * r.Next());
            c.DrawLine(last, point, unit * 0.035f, marker);
            last = point;
        }
        const Vec2 loop = at(0.3f + 0.4f * r.Next(), 0.3f + 0.4f * r.Next());
        c.StrokeCircle(loop, unit * 0.12f, unit * 0.03f, pen);
        c.DrawLine(loop + Vec2(-unit * 0.1f, unit * 0.15f), loop + Vec2(unit * 0.12f, -unit * 0.14f), unit * 0.03f, pen);
        break;
    }
    // The anchor repeats the medallion centre and the 0.05 head offset used in DrawBanknote, so
    // moving the bust there means moving it here as well.
    case DoodleStyle::Moustache: {
        // On the bust in the medallion.
        const Vec2 face = at(0.48f, 0.5f) + Vec2(0.0f, unit * 0.05f);
        const float w = unit * 0.035f;
        Arc(c, face + Vec2(-unit * 0.07f, -unit * 0.02f), unit * 0.07f, 200.0f, 340.0f, w, black);
        Arc(c, face + Vec2(unit * 0.07f, -unit * 0.02f), unit * 0.07f, 200.0f, 340.0f, w, black);
        c.StrokeCircle(face + Vec2(-unit * 0.07f, -unit * 0.16f), unit * 0.055f, w * 0.7f, black);
        c.StrokeCircle(face + Vec2(unit * 0.07f, -unit * 0.16f), unit * 0.055f, w * 0.7f, black);
        // Joins the two rings: each is centred 0.07 from the middle with radius 0.055, which
        // leaves a gap from -0.015 to 0.015.
        c.DrawLine(face + Vec2(-unit * 0.015f, -unit * 0.16f), face + Vec2(unit * 0.015f, -unit * 0.16f), w * 0.6f, black);
        // Horns or a hat, by seed.
        if (r.Next() < 0.5f) {
            c.DrawLine(face + Vec2(-unit * 0.1f, -unit * 0.3f), face + Vec2(-unit * 0.16f, -unit * 0.42f), w, pen);
            c.DrawLine(face + Vec2(unit * 0.1f, -unit * 0.3f), face + Vec2(unit * 0.16f, -unit * 0.42f), w, pen);
        } else {
            c.DrawLine(face + Vec2(-unit * 0.17f, -unit * 0.3f), face + Vec2(unit * 0.17f, -unit * 0.3f), w, pen);
            c.FillRect(face + Vec2(-unit * 0.1f, -unit * 0.44f), face + Vec2(unit * 0.1f, -unit * 0.3f), pen);
        }
        break;
    }
    case DoodleStyle::Hearts: {
        for (int i = 0; i < 4; ++i) {
            Heart(c, at(0.1f + 0.8f * r.Next(), 0.2f + 0.6f * r.Next()), unit * (0.05f + 0.03f * r.Next()), pen);
        }
        const Vec2 smile = at(0.2f + 0.6f * r.Next(), 0.3f + 0.4f * r.Next());
        c.StrokeCircle(smile, unit * 0.13f, unit * 0.025f, marker);
        c.FillCircle(smile + Vec2(-unit * 0.045f, -unit * 0.04f), unit * 0.02f, marker);
        c.FillCircle(smile + Vec2(unit * 0.045f, -unit * 0.04f), unit * 0.02f, marker);
        Arc(c, smile, unit * 0.075f, 20.0f, 160.0f, unit * 0.022f, marker);
        break;
    }
    case DoodleStyle::Signature: {
        // A looping scrawl across the middle, as if someone tried a pen on it.
        const float baseline = 0.58f + 0.1f * r.Next();
        const float from = 0.12f + 0.08f * r.Next();
        const float phase = 6.0f * r.Next();
        Vec2 last = at(from, baseline);
        constexpr int Steps = 64;
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            // The sine term swings x faster than the steady advance carries it, so the pen moves
            // backwards at times and the line forms loops.
            const float x = from + (0.86f - from) * t + 0.03f * std::sin(t * 40.0f + phase);
            // The absolute cosine gives a row of arches on one side of the baseline, at most 0.2
            // away from it. The slower sine varies their height along the line.
            const float y = baseline - 0.2f * std::abs(std::cos(t * 20.0f + phase)) * (0.6f + 0.4f * std::sin(t * 5.0f));
            const Vec2 point = at(x, y);
            c.DrawLine(last, point, unit * 0.024f, marker);
            last = point;
        }
        c.DrawLine(at(from, baseline + 0.07f), at(0.84f, baseline + 0.05f), unit * 0.02f, marker);
        break;
    }
    case DoodleStyle::CrossedOut: {
        // The portrait struck out, the value ringed.
        const Vec2 portrait = at(0.48f, 0.5f);
        // The strokes reach h along both axes, so their ends lie 0.37 to 0.45 units from the
        // centre, beyond the medallion's outer radius of 0.3.
        const float h = unit * (0.26f + 0.06f * r.Next());
        c.DrawLine(portrait + Vec2(-h, -h), portrait + Vec2(h, h), unit * 0.045f, pen);
        c.DrawLine(portrait + Vec2(-h, h), portrait + Vec2(h, -h), unit * 0.045f, pen);
        // 0.815 is the same x that DrawBanknote gives the large numeral, so the two must move
        // together.
        c.StrokeCircle(at(0.815f, 0.45f), unit * 0.2f, unit * 0.03f, pen);
        c.DrawLine(at(0.1f, 0.88f), at(0.6f + 0.3f * r.Next(), 0.84f), unit * 0.03f, pen);
        break;
    }
    }
}

} // namespace

// Paints from back to front: paper, frame, fine circles, medallion, strip, value, then any doodle.
// Colours are settled before the first shape, and later layers rely on covering earlier ones.
void DrawBanknote(PixelCanvas& c, const BanknoteFace& face, const Vec2& min, const Vec2& max, const Palette& p) {
    const Vec2 size = max - min;
    const float unit = std::min(size.x, size.y);
    const float radius = unit * 0.06f;
    auto at = [&](float x, float y) { return min + Vec2(x, y) * size; };

    const bool uv = face.UnderUltraviolet;
    const bool fake = face.Counterfeit;
    const CounterfeitFlaw flaw = face.Flaw;
    // True only for a counterfeit under ultraviolet with this very flaw. In ordinary light a
    // counterfeit is therefore drawn just like a genuine note, and a flaw set on a genuine one has
    // no effect.
    auto flawed = [&](CounterfeitFlaw which) { return uv && fake && flaw == which; };

    // Under ultraviolet light a genuine note's paper is dull and dark, with
    // a glowing strip and glowing numerals.
    Color paper = p.PaleGreen;
    Color paperEdge = Color::Lerp(p.PaleGreen, p.Green, 0.35f);
    Color ink = p.DarkGreen;
    Color accent = p.Green;
    Color strip = Color::FromHex(0x7dff8a);
    Color glowingValue = Color::FromHex(0xfff07a);
    // Sets the genuine ultraviolet colours first; the flaw branches below then replace only what
    // differs, so they have to come after this.
    if (uv) {
        paper = Color::FromHex(0x2a1650);
        paperEdge = Color::FromHex(0x1c0e38);
        ink = Color::FromHex(0x5b3f8f);
        accent = Color::FromHex(0x3f2a6b);
    }
    if (flawed(CounterfeitFlaw::GlowingPaper)) {
        paper = Color::FromHex(0xbfd8ff);
        paperEdge = Color::FromHex(0x8fb4ff);
        ink = Color::FromHex(0x5a6fb0);
        accent = Color::FromHex(0x7f95d8);
    } else if (flawed(CounterfeitFlaw::WrongTint)) {
        // The strip and numerals keep glowing with this flaw but in other colours, so the strip
        // and value colours change along with the paper.
        paper = Color::FromHex(0x0f4a4a);
        paperEdge = Color::FromHex(0x093333);
        ink = Color::FromHex(0x2f8f7f);
        accent = Color::FromHex(0x1f6a60);
        strip = Color::FromHex(0xff9a3a);
        glowingValue = Color::FromHex(0xffb070);
    } else if (flawed(CounterfeitFlaw::Misprint)) {
        // Only the numerals' colour changes here; the wrong amount itself is worked out where the
        // value is drawn.
        glowingValue = Color::FromHex(0xff4a4a);
    }
    c.FillRoundedRect(min, max, radius, ink);
    // Inset by 0.03 units so the ink-coloured shape beneath stays visible as a border.
    c.FillRoundedRectGradient(min + Vec2(unit * 0.03f), max - Vec2(unit * 0.03f), radius * 0.8f, paperEdge, paper,
                              PixelCanvas::Direction::Horizontal);
    c.StrokeRoundedRect(at(0.05f, 0.1f), at(0.95f, 0.9f), radius * 0.6f, unit * 0.02f, accent);
    // Guilloche: fine arcs behind everything.
    for (int i = 0; i < 6; ++i) {
        // Radii run from 0.18 to 0.405 units. The medallion's disc of radius 0.3 then covers the
        // inner three circles and leaves the outer three around it.
        c.StrokeCircle(at(0.48f, 0.5f), unit * (0.18f + 0.045f * static_cast<float>(i)), unit * 0.006f, accent.WithAlpha(0.35f));
    }
    // The medallion with a bust.
    const Vec2 medallion = at(0.48f, 0.5f);
    const Color bust = flawed(CounterfeitFlaw::WrongPortrait) ? Color::FromHex(0xffc8f0) : ink;
    c.FillCircle(medallion, unit * 0.3f, accent);
    // Leaves a ring 0.04 units wide of the accent disc as the medallion's frame.
    c.FillCircle(medallion, unit * 0.26f, paper);
    if (flawed(CounterfeitFlaw::WrongPortrait)) {
        // Someone else's head, square and glowing.
        c.FillRoundedRect(medallion + Vec2(-unit * 0.11f, -unit * 0.02f), medallion + Vec2(unit * 0.11f, unit * 0.2f),
                          unit * 0.03f, bust);
        c.FillRect(medallion + Vec2(-unit * 0.07f, -unit * 0.2f), medallion + Vec2(unit * 0.07f, -unit * 0.04f), bust);
    } else {
        c.FillCircle(medallion + Vec2(0.0f, unit * 0.05f), unit * 0.09f, bust);
        c.FillRoundedRect(medallion + Vec2(-unit * 0.15f, -unit * 0.24f), medallion + Vec2(unit * 0.15f, -unit * 0.05f),
                          unit * 0.1f, bust);
    }

    // False for glowing paper, which therefore gets neither a strip nor glowing numerals. With a
    // missing strip it stays true, so the numerals still glow and only the strip is left out.
    const bool glows = uv && (!fake || flaw != CounterfeitFlaw::GlowingPaper);
    if (glows && flawed(CounterfeitFlaw::Blurred)) {
        // Smeared: a wide, faint band where a sharp strip belongs.
        for (int i = 0; i < 5; ++i) {
            // The five faint bands share a centre and widen from 0.02 to 0.092 on each side. They
            // overlap most in the middle, so the smear fades outwards.
            const float half = 0.02f + 0.018f * static_cast<float>(i);
            c.FillRect(at(0.27f - half, 0.0f), at(0.27f + half, 1.0f), strip.WithAlpha(0.14f));
        }
    } else if (glows && !flawed(CounterfeitFlaw::MissingStrip)) {
        // The security strip glows; this is what a checker looks for.
        c.FillRect(at(0.255f, 0.0f), at(0.285f, 1.0f), strip);
        // A fainter band twice as wide as the strip gives it a soft halo.
        c.FillRect(at(0.24f, 0.0f), at(0.3f, 1.0f), strip.WithAlpha(0.25f));
    } else if (!uv) {
        c.FillRect(at(0.26f, 0.0f), at(0.28f, 1.0f), accent.WithAlpha(0.5f));
    }

    if (face.ValueFont != nullptr && face.ValueFont->HasGlyphs()) {
        // A misprint drops the last digit by integer division, so 500 shows as 50. The floor of 1
        // keeps values below 10 from showing as 0.
        const int shown = flawed(CounterfeitFlaw::Misprint) ? std::max(1, face.Value / 10) : face.Value;
        const std::string value = std::to_string(shown);
        const float big = size.y * 0.3f;
        const float corner = size.y * 0.2f;
        // Text falls back to ink both in ordinary light and on glowing paper, since glows is false
        // in each case.
        const Color valueColor = glows ? glowingValue : ink;
        // Draws all three numerals with one shared offset, so the blurred case can repeat the
        // whole set and keep the copies aligned.
        auto numerals = [&](const Vec2& offset, const Color& color) {
            c.DrawText(*face.ValueFont, value, at(0.08f, 0.64f) + offset, corner, color);
            c.DrawText(*face.ValueFont, value, at(0.08f, 0.13f) + offset, corner, color);
            c.DrawText(*face.ValueFont, value, at(0.815f, 0.3f) + offset, big, color, 0.5f);
        };
        if (flawed(CounterfeitFlaw::Blurred)) {
            // Three faint copies, two shifted and one in place, make the digits look smeared while
            // still readable.
            for (const Vec2 offset : {Vec2(-unit * 0.03f, 0.0f), Vec2(unit * 0.03f, unit * 0.015f), Vec2(0.0f)}) {
                numerals(offset, valueColor.WithAlpha(0.4f));
            }
        } else {
            numerals(Vec2(0.0f), valueColor);
        }
    } else {
        // Without a font the value shows as gold pips, one per hundred.
        const int pips = std::clamp(face.Value / 100, 1, 5);
        for (int i = 0; i < pips; ++i) {
            c.FillCircle(at(0.12f + 0.07f * static_cast<float>(i), 0.78f), unit * 0.05f, p.Gold);
        }
    }

    if (face.Doodled) {
        // Comes last so that the marks lie over the portrait, strip and value. It gets the same
        // rectangle and unit, which keeps its positions in line with the printed parts.
        DrawDoodle(c, face.Doodle, face.Seed, min, size, unit);
    }
}

PixelCanvas::Drawing BanknoteDrawing(const BanknoteFace& face, const Palette& palette) {
    // Captures copies of the face and palette, so the drawing can be kept after the caller's
    // references are gone. It reads the size from the canvas it is given and fills it edge to
    // edge.
    return [face, palette](PixelCanvas& canvas) {
        DrawBanknote(canvas, face, Vec2(0.0f), Vec2(static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())),
                     palette);
    };
}

std::unique_ptr<Texture> BanknoteTexture(const BanknoteFace& face, int width, int height, const Palette& palette) {
    return PixelCanvas::Painted(width, height, BanknoteDrawing(face, palette));
}

// Fills the canvas with a gradient between the two colours, then lets the caller paint over it
// before the texture is made.
std::unique_ptr<Texture> BackdropTexture(int width, int height, const Color& bottom, const Color& top,
                                         const PixelCanvas::Drawing& details) {
    PixelCanvas canvas(width, height);
    // A corner radius of zero makes this a plain rectangle, so the gradient reaches the corners.
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(static_cast<float>(width), static_cast<float>(height)), 0.0f, bottom, top);
    // An empty callback is allowed and leaves just the gradient; calling an empty function object
    // would throw.
    if (details) {
        details(canvas);
    }
    return canvas.ToTexture();
}

} // namespace Engine::Art
