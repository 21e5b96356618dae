/*
 * Paints the textures the game's screens use and hands them over together in one ScreenArt. Common
 * icons come from the engine's procedural art, while the restart, vibration and sound icons and
 * the edge glows are drawn here on a pixel canvas. The icon painters measure everything as a
 * fraction of the size, so a drawing keeps its proportions at any resolution.
 */
#include "game/ui/ScreenArt.h"

#include "engine/render/PixelCanvas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "game/ui/ScreenWidgets.h"

#include <cmath>
#include <numbers>

namespace UI {
namespace {

using Engine::Color;
using Engine::Vec2;
using Widgets::Palette;

// A circular arrow: the restart icon.
std::unique_ptr<Engine::Texture> RestartIcon(int size) {
    Engine::PixelCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Vec2 c(s * 0.5f);
    const float r = s * 0.3f;
    const float w = s * 0.11f;
    const Color ink = Engine::Colors::White;
    constexpr int Steps = 28;
    // The arc runs from 63 to about 351 degrees, which leaves a gap of some 72 degrees for the
    // arrow head. In 28 steps each stroke covers about 10 degrees, short enough to look round.
    const float start = std::numbers::pi_v<float> * 0.35f;
    const float end = std::numbers::pi_v<float> * 2.0f - 0.15f;
    Vec2 last = c + Vec2(std::cos(start), std::sin(start)) * r;
    for (int i = 1; i <= Steps; ++i) {
        const float a = start + (end - start) * static_cast<float>(i) / Steps;
        const Vec2 p = c + Vec2(std::cos(a), std::sin(a)) * r;
        canvas.DrawLine(last, p, w, ink);
        last = p;
    }
    // The head at the start of the arc, pointing along it (anticlockwise).
    const Vec2 tip = c + Vec2(std::cos(start), std::sin(start)) * r;
    const Vec2 along(-std::sin(start), std::cos(start));
    const Vec2 out(std::cos(start), std::sin(start));
    // The base corners lie 0.16 of the size back from the arc's start, inside the gap, and are 0.3
    // of the size apart against a stroke width of 0.11, so the head stands out from the line.
    const Vec2 head[] = {tip - along * (s * 0.16f) + out * (s * 0.15f), tip + along * (s * 0.06f),
                         tip - along * (s * 0.16f) - out * (s * 0.15f)};
    canvas.FillPolygon(head, ink);
    return canvas.ToTexture();
}

// A phone with shake marks; the "off" look adds a red slash.
std::unique_ptr<Engine::Texture> VibrationIcon(int size, bool on) {
    Engine::PixelCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Color ink = Engine::Colors::White;
    canvas.StrokeRoundedRect(Vec2(s * 0.36f, s * 0.2f), Vec2(s * 0.64f, s * 0.8f), s * 0.06f, s * 0.06f, ink);
    canvas.FillCircle(Vec2(s * 0.5f, s * 0.28f), s * 0.03f, ink);
    for (float side : {-1.0f, 1.0f}) {
        // The marks sit at 0.25 and 0.75 of the width, clear of the phone between 0.36 and 0.64.
        // Multiplying by side mirrors the bend, so both marks point outward.
        const float x = s * 0.5f + side * s * 0.25f;
        canvas.DrawLine(Vec2(x, s * 0.36f), Vec2(x + side * s * 0.04f, s * 0.5f), s * 0.045f, ink);
        canvas.DrawLine(Vec2(x + side * s * 0.04f, s * 0.5f), Vec2(x, s * 0.64f), s * 0.045f, ink);
    }
    if (!on) {
        // The wider dark line goes first and the red one on top, leaving a rim of 0.015 of the
        // size on each side, about 2 pixels at 128. In the other order the dark line would cover
        // the red.
        canvas.DrawLine(Vec2(s * 0.2f, s * 0.2f), Vec2(s * 0.8f, s * 0.8f), s * 0.09f, Palette().TextOutline);
        canvas.DrawLine(Vec2(s * 0.2f, s * 0.2f), Vec2(s * 0.8f, s * 0.8f), s * 0.06f, Palette().Art.Red);
    }
    return canvas.ToTexture();
}

// A speaker with its sound waves, or struck through when the sound is off.
std::unique_ptr<Engine::Texture> SoundIcon(int size, bool on) {
    Engine::PixelCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Color ink = Engine::Colors::White;
    canvas.FillRect(Vec2(s * 0.18f, s * 0.4f), Vec2(s * 0.32f, s * 0.6f), ink);
    // The cone starts at 0.3, slightly inside the body that ends at 0.32, so no seam shows between
    // them.
    const Vec2 cone[] = {Vec2(s * 0.3f, s * 0.4f), Vec2(s * 0.5f, s * 0.22f), Vec2(s * 0.5f, s * 0.78f), Vec2(s * 0.3f, s * 0.6f)};
    canvas.FillPolygon(cone, ink);
    for (float reach : {0.1f, 0.2f}) {
        // A wave: two short strokes bent round the cone's mouth.
        const float x = s * (0.56f + reach * 0.6f);
        const float h = s * (0.1f + reach * 0.6f);
        canvas.DrawLine(Vec2(x, s * 0.5f - h), Vec2(x + s * 0.06f, s * 0.5f), s * 0.045f, ink);
        canvas.DrawLine(Vec2(x + s * 0.06f, s * 0.5f), Vec2(x, s * 0.5f + h), s * 0.045f, ink);
    }
    if (!on) {
        canvas.DrawLine(Vec2(s * 0.2f, s * 0.2f), Vec2(s * 0.8f, s * 0.8f), s * 0.09f, Palette().TextOutline);
        canvas.DrawLine(Vec2(s * 0.2f, s * 0.2f), Vec2(s * 0.8f, s * 0.8f), s * 0.06f, Palette().Art.Red);
    }
    return canvas.ToTexture();
}

// A hint zone: colour fading in from the screen's edge.
std::unique_ptr<Engine::Texture> EdgeGlow(const Color& color, bool fromRight) {
    Engine::PixelCanvas canvas(64, 8);
    // The clear end keeps the same red, green and blue, so only the opacity changes across the
    // fade and no other hue mixes in.
    const Color clear = color.WithAlpha(0.0f);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f, 8.0f), 0.0f, fromRight ? clear : color.WithAlpha(0.75f),
                                   fromRight ? color.WithAlpha(0.75f) : clear, Engine::PixelCanvas::Direction::Horizontal);
    return canvas.ToTexture();
}

} // namespace

// Defaulted in this file because it includes the full Texture type, which a unique_ptr to a
// texture needs when it is destroyed or replaced.
ScreenArt::ScreenArt() = default;
ScreenArt::ScreenArt(ScreenArt&&) noexcept = default;
ScreenArt& ScreenArt::operator=(ScreenArt&&) noexcept = default;
ScreenArt::~ScreenArt() = default;

// The star, cross and hand are painted at 192 pixels and the other icons at 128. Each on and off
// pair comes from the same painter, so the two looks differ only by the slash.
ScreenArt ScreenArt::Paint() {
    const auto& palette = Palette().Art;
    ScreenArt art;
    art.Coin = Engine::Art::IconTexture(Engine::Art::Icon::Coin, 128, palette);
    art.Banknote = Engine::Art::IconTexture(Engine::Art::Icon::Banknote, 128, palette);
    art.Star = Engine::Art::IconTexture(Engine::Art::Icon::Star, 192, palette);
    art.Cross = Engine::Art::IconTexture(Engine::Art::Icon::Cross, 192, palette);
    art.Video = Engine::Art::IconTexture(Engine::Art::Icon::Video, 128, palette);
    art.Check = Engine::Art::IconTexture(Engine::Art::Icon::CheckMark, 128, palette);
    art.Restart = RestartIcon(128);
    art.VibrationOn = VibrationIcon(128, true);
    art.VibrationOff = VibrationIcon(128, false);
    art.SoundOn = SoundIcon(128, true);
    art.SoundOff = SoundIcon(128, false);
    art.Hand = Engine::Art::IconTexture(Engine::Art::Icon::Hand, 192, palette);
    // The take glow is strongest at its right edge and the shred glow at its left, so swapping the
    // flags would put the solid side away from the screen's edge.
    art.TakeGlow = EdgeGlow(palette.Green, true);
    art.ShredGlow = EdgeGlow(palette.Red, false);
    art.Key = Engine::Art::IconTexture(Engine::Art::Icon::Key, 128, palette);
    return art;
}

} // namespace UI
