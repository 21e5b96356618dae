/*
 * Hands out a lazily loaded font per style: the first Get walks that style's paths and keeps the
 * result, so changed paths or an adopted font count only if they come earlier.
 */
#include "engine/render/FontLibrary.h"

#include "engine/render/Font.h"

#include <cassert>

namespace Engine {

FontLibrary::FontLibrary(Log& log) : _log(log) {
    _paths[0] = DefaultSearchPaths(Style::Regular);
    _paths[1] = DefaultSearchPaths(Style::Bold);
}

std::vector<std::filesystem::path> FontLibrary::DefaultSearchPaths(Style style) {
    if (style == Style::Bold) {
        // The regular face comes last, so bold text still shows where no bold file is found.
        return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    }
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
}

FontLibrary::~FontLibrary() = default;

const Font& FontLibrary::Get(Style style) {
    const auto index = static_cast<std::size_t>(style);
    // LoadFirst gives a glyphless font rather than null, so a failed load is also kept and not
    // retried.
    if (!_fonts[index]) {
        _fonts[index] = Font::LoadFirst(_paths[index], _log);
    }
    return *_fonts[index];
}

void FontLibrary::Adopt(Style style, std::unique_ptr<Font> font) {
    const auto index = static_cast<std::size_t>(style);
    assert(!_fonts[index] && "a style is adopted before its first use");
    _fonts[index] = std::move(font);
}

void FontLibrary::SetSearchPaths(Style style, std::vector<std::filesystem::path> paths) {
    _paths[static_cast<std::size_t>(style)] = std::move(paths);
}

} // namespace Engine
