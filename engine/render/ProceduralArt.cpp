/*
 * Draws small pictures onto a pixel canvas by layering simple shapes, where later shapes cover
 * earlier ones, so the order of the calls is part of each picture. Icons are laid out in a unit
 * square with y pointing up: DrawIcon fits that square into the given box and hands it to one
 * helper per icon. Banknotes skip the square and stretch over their whole rectangle, and the
 * banknote icon reuses that same path. The two texture functions make a canvas, draw across all of
 * it and convert it, and nothing is kept between calls.
 */
#include "engine/render/ProceduralArt.h"

#include "engine/render/Font.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"

#include <array>
#include <cmath>
#include <string>

namespace Engine::Art {
namespace {

// Scales the colour channels and leaves alpha alone, so a factor of 0.7 gives a darker outline
// that is just as opaque as its source.
Color Darker(const Color& c, float k) { return Color{c.R * k, c.G * k, c.B * k, c.A}; }

// Unit square helpers: icons are designed in a 0..1 box and mapped.
struct Frame {
    Vec2 Min;
    float Size;
    // Position and length share the single Size, so circles stay round and a design keeps its
    // proportions in a box of any shape.
    Vec2 At(float x, float y) const { return Min + Vec2(x, y) * Size; }
    float Len(float v) const { return v * Size; }
};

// The largest square that fits, centred in the box. A box 200 wide and 100 high gives Size 100 and
// moves Min 50 to the right, leaving equal margins at both sides.
Frame Fit(const Vec2& min, const Vec2& max) {
    const Vec2 span = max - min;
    const float size = std::min(span.x, span.y);
    return Frame{min + (span - Vec2(size)) * 0.5f, size};
}

// An arc from one angle to another (degrees, counter-clockwise from +x;
// a smaller end angle goes clockwise) as a chain of round-capped lines.
void Arc(PixelCanvas& c, const Vec2& centre, float radius, float fromDegrees, float toDegrees, float width, const Color& color) {
    // The step count is fixed whatever the radius: a sweep of 250 degrees becomes 16 chords of
    // about 15.6 degrees each. The round caps fill the joints between them.
    constexpr int Steps = 16;
    Vec2 last = centre + radius * Vec2(std::cos(fromDegrees * MathUtil::Deg2Rad), std::sin(fromDegrees * MathUtil::Deg2Rad));
    for (int i = 1; i <= Steps; ++i) {
        const float angle = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / Steps) * MathUtil::Deg2Rad;
        const Vec2 point = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        c.DrawLine(last, point, width, color);
        last = point;
    }
}

void DrawStar(PixelCanvas& c, const Frame& f, const Palette& p) {
    std::array<Vec2, 10> points;
    // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart. The first
    // is at 90 degrees, so one tip points straight up: at scale 1 it lands on (0.5, 0.94).
    auto build = [&](float scale) {
        for (int i = 0; i < 10; ++i) {
            const float angle = MathUtil::Pi * 0.5f + static_cast<float>(i) * MathUtil::Pi / 5.0f;
            const float r = (i % 2 == 0 ? 0.47f : 0.2f) * scale;
            points[static_cast<std::size_t>(i)] = f.At(0.5f + std::cos(angle) * r, 0.47f + std::sin(angle) * r);
        }
    };
    // The same array is refilled for each size, so each fill must come before the next build.
    // Going from large to small leaves the darker colours showing as a rim.
    build(1.0f);
    c.FillPolygon(points, p.DarkGold);
    build(0.8f);
    c.FillPolygon(points, p.Gold);
    build(0.45f);
    c.FillPolygon(points, p.LightGold);
}

void DrawCoin(PixelCanvas& c, const Frame& f, const Palette& p) {
    c.FillCircle(f.At(0.5f, 0.46f), f.Len(0.46f), p.DarkGold); // the edge, seen a little from below
    // The face sits 0.06 higher than the edge disc. Its bottom is at 0.08 and the disc's at 0,
    // which leaves a dark crescent showing below.
    c.FillCircleGradient(f.At(0.5f, 0.52f), f.Len(0.44f), p.LightGold, p.Gold);
    c.StrokeCircle(f.At(0.5f, 0.52f), f.Len(0.33f), f.Len(0.035f), p.DarkGold);
    // A dollar-like sign: an S of two arcs with a bar through it.
    const float w = f.Len(0.06f);
    c.DrawLine(f.At(0.5f, 0.27f), f.At(0.5f, 0.77f), w * 0.7f, p.DarkGold);
    // The upper arc runs counter-clockwise and ends at its lowest point, 0.605 - 0.085 = 0.52. The
    // lower one starts at its top, 0.435 + 0.085 = 0.52, and runs clockwise, so the two halves of
    // the S join there. Moving one centre or the radius alone opens a gap.
    Arc(c, f.At(0.5f, 0.605f), f.Len(0.085f), 20.0f, 270.0f, w, p.DarkGold);
    Arc(c, f.At(0.5f, 0.435f), f.Len(0.085f), 90.0f, -160.0f, w, p.DarkGold);
    c.FillCircle(f.At(0.36f, 0.68f), f.Len(0.05f), Colors::White.WithAlpha(0.7f)); // shine
}

void DrawKey(PixelCanvas& c, const Frame& f, const Palette& p) {
    const float shaft = f.Len(0.1f);
    c.StrokeCircle(f.At(0.27f, 0.68f), f.Len(0.16f), f.Len(0.1f), p.DarkGold);
    c.StrokeCircle(f.At(0.27f, 0.68f), f.Len(0.16f), f.Len(0.06f), p.Gold);
    // The dark line is 0.04 wider than the gold one over it, which leaves an outline of 0.02 on
    // either side.
    c.DrawLine(f.At(0.38f, 0.57f), f.At(0.86f, 0.09f), shaft + f.Len(0.04f), p.DarkGold);
    c.DrawLine(f.At(0.38f, 0.57f), f.At(0.86f, 0.09f), shaft, p.Gold);
    // Teeth off the shaft's end.
    c.DrawLine(f.At(0.72f, 0.23f), f.At(0.83f, 0.34f), shaft, p.Gold);
    // Both teeth start on the shaft's centre line, where x + y = 0.95, and leave it at a right
    // angle. If the shaft moves, these start points must move with it.
    c.DrawLine(f.At(0.6f, 0.35f), f.At(0.69f, 0.44f), shaft, p.Gold);
}

void DrawChest(PixelCanvas& c, const Frame& f, const Palette& p) {
    const float r = f.Len(0.06f);
    c.FillRoundedRect(f.At(0.06f, 0.1f), f.At(0.94f, 0.62f), r, p.DarkWood);
    c.FillRoundedRectGradient(f.At(0.09f, 0.13f), f.At(0.91f, 0.6f), r, Darker(p.Wood, 0.85f), p.Wood);
    c.FillRoundedRect(f.At(0.06f, 0.58f), f.At(0.94f, 0.86f), f.Len(0.12f), p.DarkWood);
    c.FillRoundedRectGradient(f.At(0.09f, 0.61f), f.At(0.91f, 0.83f), f.Len(0.1f), p.Wood, Color::Lerp(p.Wood, p.White, 0.2f));
    // Gold bands and the lock.
    for (float x : {0.22f, 0.78f}) {
        c.FillRect(f.At(x - 0.05f, 0.1f), f.At(x + 0.05f, 0.86f), p.Gold);
    }
    // Painted after the bands, so the seam crosses them and hides where the lid, from 0.58 up,
    // overlaps the body, which ends at 0.62. The lock follows because it has to lie on top of the
    // seam.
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
    c.FillRoundedRect(f.At(0.39f, 0.47f), f.At(0.51f, 0.94f), f.Len(0.06f), skin);
    // The palm overlaps the finger's lower end, 0.45 to 0.58, and hides its rounded base, so it
    // has to come after the finger.
    c.FillRoundedRect(f.At(0.3f, 0.14f), f.At(0.8f, 0.58f), f.Len(0.12f), edge);
    c.FillRoundedRect(f.At(0.32f, 0.16f), f.At(0.78f, 0.56f), f.Len(0.1f), skin);
    for (float x : {0.56f, 0.66f}) {
        c.DrawLine(f.At(x, 0.56f), f.At(x, 0.44f), f.Len(0.02f), edge);
    }
    // Starts inside the palm, so the thumb's dark outline also marks a crease where it joins the
    // hand.
    c.DrawLine(f.At(0.33f, 0.38f), f.At(0.16f, 0.5f), f.Len(0.13f), edge);
    c.DrawLine(f.At(0.33f, 0.38f), f.At(0.16f, 0.5f), f.Len(0.09f), skin);
    c.FillRoundedRect(f.At(0.34f, 0.02f), f.At(0.76f, 0.16f), f.Len(0.03f), p.Green);
}

void DrawCheck(PixelCanvas& c, const Frame& f, const Palette& p) {
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.48f), p.DarkGreen);
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.44f), p.Green);
    const float w = f.Len(0.12f);
    c.DrawLine(f.At(0.27f, 0.52f), f.At(0.44f, 0.33f), w, p.White);
    // Starts exactly where the short stroke ended, so the round caps form a closed corner.
    c.DrawLine(f.At(0.44f, 0.33f), f.At(0.74f, 0.68f), w, p.White);
}

void DrawCross(PixelCanvas& c, const Frame& f, const Palette& p) {
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.48f), Darker(p.Red, 0.7f));
    c.FillCircle(f.At(0.5f, 0.5f), f.Len(0.44f), p.Red);
    const float w = f.Len(0.12f);
    c.DrawLine(f.At(0.32f, 0.32f), f.At(0.68f, 0.68f), w, p.White);
    c.DrawLine(f.At(0.32f, 0.68f), f.At(0.68f, 0.32f), w, p.White);
}

} // namespace

void DrawIcon(PixelCanvas& canvas, Icon icon, const Vec2& min, const Vec2& max, const Palette& palette) {
    const Frame f = Fit(min, max);
    // There is no default case: a value outside the listed icons leaves the canvas untouched.
    switch (icon) {
    case Icon::Banknote: {
        const Vec2 half(f.Len(0.48f), f.Len(0.24f));
        // A plain face in a 2 to 1 box, 0.96 by 0.48 of the square. With no font and the default
        // value of 100 it shows a single gold pip.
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
    }
}

std::unique_ptr<Texture> IconTexture(Icon icon, int size, const Palette& palette) {
    PixelCanvas canvas(size, size);
    DrawIcon(canvas, icon, Vec2(0.0f), Vec2(static_cast<float>(canvas.Width())), palette);
    return canvas.ToTexture();
}

// Places are fractions of the note's width and height, but radii and line widths are fractions of
// its shorter side, so a wider note spreads its parts without turning circles into ovals. At 200
// by 100 the medallion sits at (96, 50) with radius 30. Counterfeit is read only together with
// UnderUltraviolet, so in ordinary light both kinds look the same.
void DrawBanknote(PixelCanvas& c, const BanknoteFace& face, const Vec2& min, const Vec2& max, const Palette& p) {
    const Vec2 size = max - min;
    const float unit = std::min(size.x, size.y);
    const float radius = unit * 0.06f;
    auto at = [&](float x, float y) { return min + Vec2(x, y) * size; };

    // Under ultraviolet light a genuine note's paper is dull and dark; a
    // counterfeit's paper (brightened paper stock) glows pale blue.
    Color paper = p.PaleGreen;
    Color paperEdge = Color::Lerp(p.PaleGreen, p.Green, 0.35f);
    Color ink = p.DarkGreen;
    Color accent = p.Green;
    if (face.UnderUltraviolet) {
        paper = face.Counterfeit ? Color::FromHex(0xbfd8ff) : Color::FromHex(0x2a1650);
        paperEdge = face.Counterfeit ? Color::FromHex(0x8fb4ff) : Color::FromHex(0x1c0e38);
        ink = face.Counterfeit ? Color::FromHex(0x5a6fb0) : Color::FromHex(0x5b3f8f);
        accent = face.Counterfeit ? Color::FromHex(0x7f95d8) : Color::FromHex(0x3f2a6b);
    }
    c.FillRoundedRect(min, max, radius, ink);
    // Inset by 3% of the shorter side, so the ink rectangle beneath stays visible as the note's
    // border.
    c.FillRoundedRectGradient(min + Vec2(unit * 0.03f), max - Vec2(unit * 0.03f), radius * 0.8f, paperEdge, paper,
                              PixelCanvas::Direction::Horizontal);
    c.StrokeRoundedRect(at(0.05f, 0.1f), at(0.95f, 0.9f), radius * 0.6f, unit * 0.02f, accent);
    // Guilloche: fine arcs behind everything.
    for (int i = 0; i < 6; ++i) {
        // Radii run from 0.18 to 0.405 of the shorter side. The medallion, radius 0.3, then covers
        // the inner three rings, and those at 0.315, 0.36 and 0.405 remain around it.
        c.StrokeCircle(at(0.48f, 0.5f), unit * (0.18f + 0.045f * static_cast<float>(i)), unit * 0.006f, accent.WithAlpha(0.35f));
    }
    // The medallion with a bust.
    const Vec2 medallion = at(0.48f, 0.5f);
    c.FillCircle(medallion, unit * 0.3f, accent);
    c.FillCircle(medallion, unit * 0.26f, paper);
    c.FillCircle(medallion + Vec2(0.0f, unit * 0.05f), unit * 0.09f, ink);
    c.FillRoundedRect(medallion + Vec2(-unit * 0.15f, -unit * 0.24f), medallion + Vec2(unit * 0.15f, -unit * 0.05f), unit * 0.1f, ink);

    // Three outcomes: a genuine note under ultraviolet gets the bright strip with a wider faint
    // halo, a note in ordinary light gets a pale thin line, and a counterfeit under ultraviolet
    // gets no strip at all.
    if (face.UnderUltraviolet && !face.Counterfeit) {
        // The security strip glows; this is what a checker looks for.
        c.FillRect(at(0.255f, 0.0f), at(0.285f, 1.0f), Color::FromHex(0x7dff8a));
        c.FillRect(at(0.24f, 0.0f), at(0.3f, 1.0f), Color::FromHex(0x7dff8a, 0.25f));
    } else if (!face.UnderUltraviolet) {
        c.FillRect(at(0.26f, 0.0f), at(0.28f, 1.0f), accent.WithAlpha(0.5f));
    }

    // A font without glyphs counts as no font, so the value still shows as pips instead of
    // vanishing.
    if (face.ValueFont != nullptr && face.ValueFont->HasGlyphs()) {
        const std::string value = std::to_string(face.Value);
        const float big = size.y * 0.3f;
        const float corner = size.y * 0.2f;
        const Color valueColor = face.UnderUltraviolet && !face.Counterfeit ? Color::FromHex(0xfff07a) : ink;
        c.DrawText(*face.ValueFont, value, at(0.08f, 0.64f), corner, valueColor);
        c.DrawText(*face.ValueFont, value, at(0.08f, 0.13f), corner, valueColor);
        c.DrawText(*face.ValueFont, value, at(0.815f, 0.3f), big, valueColor, 0.5f);
    } else {
        // Without a font the value shows as gold pips, one per hundred.
        const int pips = std::clamp(face.Value / 100, 1, 5);
        for (int i = 0; i < pips; ++i) {
            c.FillCircle(at(0.12f + 0.07f * static_cast<float>(i), 0.78f), unit * 0.05f, p.Gold);
        }
    }

    if (face.Doodled) {
        // Marker scribbles: a zigzag and a loop in bright ink, different per seed.
        std::uint32_t s = face.Seed * 2654435761u + 1u;
        // A xorshift step whose low 16 bits become a number from 0 to 1, both included. Its state
        // is shared by the marks below, so one more call in between moves those after it. A zero
        // state would stay zero; the added 1 starts seed 0 at state 1 instead.
        auto next = [&]() {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            return static_cast<float>(s & 0xffff) / 65535.0f;
        };
        const Color marker = Color::FromHex(0x2f56e0);
        const Color pen = Color::FromHex(0xe0305a);
        Vec2 last = at(0.15f + 0.2f * next(), 0.2f + 0.6f * next());
        for (int i = 0; i < 7; ++i) {
            // Scaled and offset to stay within 0.12 to 0.88 of the width and 0.15 to 0.85 of the
            // height, which keeps the zigzag's joints inside the note.
            const Vec2 point = at(0.12f + 0.76f * next(), 0.15f + 0.7f * next());
            c.DrawLine(last, point, unit * 0.035f, marker);
            last = point;
        }
        const Vec2 loop = at(0.3f + 0.4f * next(), 0.3f + 0.4f * next());
        c.StrokeCircle(loop, unit * 0.12f, unit * 0.03f, pen);
        c.DrawLine(loop + Vec2(-unit * 0.1f, unit * 0.15f), loop + Vec2(unit * 0.12f, -unit * 0.14f), unit * 0.03f, pen);
    }
}

std::unique_ptr<Texture> BanknoteTexture(const BanknoteFace& face, int width, int height, const Palette& palette) {
    PixelCanvas canvas(width, height);
    // The rectangle is taken from the canvas rather than from the arguments, so the note fills
    // exactly what the canvas reports as its size.
    DrawBanknote(canvas, face, Vec2(0.0f), Vec2(static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())), palette);
    return canvas.ToTexture();
}

} // namespace Engine::Art
