#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Font;
class Texture;

// Icons and banknotes drawn in code, so screens and items look finished
// without image files. Draw into a canvas of your own, or take a texture
// (owned by the caller; cache it, drawing costs a few milliseconds).
namespace Art {

// Video: a round purple badge with a white play sign, on whatever costs a
// rewarded video.
enum class Icon { Banknote, Coin, Key, Chest, Star, Hand, CheckMark, Cross, Video };

// The game's money-green and gold, with the neutrals around them.
struct Palette {
    Color Green = Color::FromHex(0x2fa35f);
    Color DarkGreen = Color::FromHex(0x17613a);
    Color PaleGreen = Color::FromHex(0xdcf2d6);
    Color Gold = Color::FromHex(0xf7c531);
    Color DarkGold = Color::FromHex(0xb7831a);
    Color LightGold = Color::FromHex(0xffe58a);
    Color Wood = Color::FromHex(0x9a5b2c);
    Color DarkWood = Color::FromHex(0x5e3415);
    Color Skin = Color::FromHex(0xffd3b0);
    Color Outline = Color::FromHex(0x20302a);
    Color Red = Color::FromHex(0xe0433a);
    Color White = Colors::White;
};

// What a doodled note has been scribbled with.
enum class DoodleStyle {
    Scribble,   // a zigzag and a crossed-out loop
    Moustache,  // a moustache and glasses on the portrait
    Hearts,     // hearts and a smiley
    Signature,  // a looping scrawl along the bottom
    CrossedOut, // the value crossed out and written over
};

// What gives a counterfeit away under ultraviolet light; by the bare eye it
// looks genuine.
enum class CounterfeitFlaw {
    GlowingPaper,  // brightened paper glows pale blue all over, no strip
    MissingStrip,  // dark paper as it should be, but no glowing strip
    WrongTint,     // the paper and the strip glow in the wrong colours
    Blurred,       // the strip and the numerals glow smeared and doubled
    WrongPortrait, // the portrait glows where a genuine one stays dark
    Misprint,      // the glowing numerals show another value, in red
};

// A banknote face. Value, scribbles and the ultraviolet look are meant to
// be told apart at a glance: a doodled note carries marker scribbles; under
// ultraviolet light a genuine note stays dark with a glowing strip and
// glowing numerals, while a counterfeit shows its flaw.
struct BanknoteFace {
    int Value = 100;
    bool Doodled = false;
    bool UnderUltraviolet = false;
    bool Counterfeit = false;
    std::uint32_t Seed = 1; // where the scribbles go
    const Font* ValueFont = nullptr; // nullptr: no numerals
    DoodleStyle Doodle = DoodleStyle::Scribble; // when Doodled
    CounterfeitFlaw Flaw = CounterfeitFlaw::GlowingPaper; // when Counterfeit, under ultraviolet
};

void DrawIcon(PixelCanvas& canvas, Icon icon, const Vec2& min, const Vec2& max, const Palette& palette = {});
std::unique_ptr<Texture> IconTexture(Icon icon, int size, const Palette& palette = {});

void DrawBanknote(PixelCanvas& canvas, const BanknoteFace& face, const Vec2& min, const Vec2& max, const Palette& palette = {});
// The face drawn over a whole canvas; it keeps face.ValueFont, which must
// outlive the textures painted by it (the game's fonts live as long as it).
PixelCanvas::Drawing BanknoteDrawing(const BanknoteFace& face, const Palette& palette = {});
std::unique_ptr<Texture> BanknoteTexture(const BanknoteFace& face, int width, int height, const Palette& palette = {});

// A scene's back wall: the whole canvas shaded from `bottom` at its foot to
// `top` at its head, then whatever details draws over it (stars, joints,
// safe doors).
std::unique_ptr<Texture> BackdropTexture(int width, int height, const Color& bottom, const Color& top,
                                         const PixelCanvas::Drawing& details = {});

} // namespace Art
} // namespace Engine
