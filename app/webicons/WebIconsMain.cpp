// Draws the browser build's home-screen icons with the game's own art code:
// a banknote and a coin on the money-green ground, full bleed so that a
// phone may cut the icon to any shape (the picture keeps to the middle 80 %).
// Usage: money-arcade-web-icons FOLDER (writes icon-192.png and icon-512.png).
// The browser build runs it under node at build time (app/web/WebPage.cmake).
#include "engine/render/PixelCanvas.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

Engine::PixelCanvas DrawIconPicture(int size) {
    using Engine::Vec2;
    const Engine::Art::Palette palette;
    const auto s = static_cast<float>(size);
    Engine::PixelCanvas canvas(size, size);
    canvas.FillRoundedRectGradient(Vec2(0.0f, 0.0f), Vec2(s, s), 0.0f, palette.DarkGreen, palette.Green);
    canvas.FillCircleGradient(Vec2(0.5f * s, 0.55f * s), 0.42f * s, palette.PaleGreen.WithAlpha(0.35f),
                              palette.Green.WithAlpha(0.0f));
    Engine::Art::BanknoteFace face;
    face.Value = 100;
    canvas.FillRoundedRect(Vec2(0.17f * s, 0.33f * s), Vec2(0.83f * s, 0.69f * s), 0.03f * s,
                           palette.Outline.WithAlpha(0.35f));
    Engine::Art::DrawBanknote(canvas, face, Vec2(0.15f * s, 0.36f * s), Vec2(0.81f * s, 0.72f * s), palette);
    Engine::Art::DrawIcon(canvas, Engine::Art::Icon::Coin, Vec2(0.52f * s, 0.14f * s), Vec2(0.86f * s, 0.48f * s),
                          palette);
    return canvas;
}

std::vector<std::uint8_t> Rgba(const Engine::PixelCanvas& canvas) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(canvas.Width() * canvas.Height() * 4));
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Engine::Color c = canvas.GetPixel(x, y);
            rgba.insert(rgba.end(), {byte(c.R), byte(c.G), byte(c.B), 255});
        }
    }
    return rgba;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: money-arcade-web-icons FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const int size : {192, 512}) {
        const std::filesystem::path file = folder / ("icon-" + std::to_string(size) + ".png");
        const Engine::Status written = Engine::WritePng(file, Rgba(DrawIconPicture(size)), size, size);
        if (!written) {
            std::fprintf(stderr, "money-arcade-web-icons: %s: %s\n", file.string().c_str(),
                         written.ErrorMessage().c_str());
            return 1;
        }
    }
    return 0;
}
