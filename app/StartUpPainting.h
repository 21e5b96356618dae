#pragma once

#include "game/ui/ScreenArt.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {
class Font;
class FontLibrary;
class Texture;
namespace Art {
class BanknoteCache;
}
} // namespace Engine

namespace App {

// What scene assembly would otherwise paint first on the main thread and
// needs no GL: the notes' numeral font, the note faces every deal starts
// from and the screens' art. Painted on a worker while the window and its GL
// context come up, then handed over once the render system exists. The
// worker owns its own font until the hand-over (fonts and the banknote cache
// are main-thread objects), so nothing is shared while it runs.
class StartUpPainting {
public:
    // The work of the worker; numeral fonts are tried in order. With no font
    // that loads, no face is painted and the game loads (and reports) its
    // fonts as it always does.
    static StartUpPainting Paint(const std::vector<std::filesystem::path>& numeralFonts);
    static StartUpPainting Paint();

    StartUpPainting();
    StartUpPainting(StartUpPainting&&) noexcept;
    StartUpPainting& operator=(StartUpPainting&&) noexcept;
    ~StartUpPainting();

    std::size_t FaceCount() const;
    // On the main thread, before anything asks the library for the numeral
    // style: the font joins the library and the faces the cache, kept under
    // that font, so the game field finds them there. Returns the screens'
    // art, for BuildScreens.
    UI::ScreenArt HandOver(Engine::FontLibrary& fonts, Engine::Art::BanknoteCache& banknotes) &&;

private:
    struct Painted;

    std::unique_ptr<Engine::Font> _numerals;
    std::vector<Painted> _faces;
    UI::ScreenArt _screenArt;
};

} // namespace App
