/*
 * Paints the screen art and the banknote faces ahead of their use, then hands them on. Paint fills
 * an object that owns everything itself; HandOver, called once on an rvalue, moves the font into
 * the library and the textures into the banknote cache, and returns the screen art.
 */
#include "app/StartUpPainting.h"

#include "engine/render/BanknoteCache.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "game/minigames/framework/GameFieldLooks.h"

namespace App {

using Utilities::GameFieldLooks;

struct StartUpPainting::Painted {
    GameFieldLooks::NoteFace Note;
    std::unique_ptr<Engine::Texture> Texture;
};

// Defaulted here because Painted is only complete in this file.
StartUpPainting::StartUpPainting() = default;
StartUpPainting::StartUpPainting(StartUpPainting&&) noexcept = default;
StartUpPainting& StartUpPainting::operator=(StartUpPainting&&) noexcept = default;
StartUpPainting::~StartUpPainting() = default;

std::size_t StartUpPainting::FaceCount() const { return _faces.size(); }

StartUpPainting StartUpPainting::Paint() {
    return Paint(Engine::FontLibrary::DefaultSearchPaths(GameFieldLooks::NumeralStyle));
}

StartUpPainting StartUpPainting::Paint(const std::vector<std::filesystem::path>& numeralFonts) {
    StartUpPainting painting;
    painting._screenArt = UI::ScreenArt::Paint();
    // The first font that loads wins: if the first path fails and the second loads, a third is not
    // tried.
    for (const auto& path : numeralFonts) {
        if (auto loaded = Engine::Font::Load(path)) {
            painting._numerals = std::move(loaded).Value();
            break;
        }
    }
    // The faces are drawn with the numeral font, so without one only the screen art is painted.
    if (!painting._numerals) {
        return painting;
    }
    for (GameFieldLooks::NoteFace& note : GameFieldLooks::LastingFaces(painting._numerals.get())) {
        // Made before the push below, which moves note away.
        auto texture = Engine::Art::BanknoteTexture(note.Face, note.Width, note.Height);
        painting._faces.push_back({std::move(note), std::move(texture)});
    }
    return painting;
}

UI::ScreenArt StartUpPainting::HandOver(Engine::FontLibrary& fonts, Engine::Art::BanknoteCache& banknotes) && {
    if (!_numerals) {
        return std::move(_screenArt);
    }
    // The faces' keys name the font by address, which the library keeps.
    fonts.Adopt(GameFieldLooks::NumeralStyle, std::move(_numerals));
    for (Painted& painted : _faces) {
        banknotes.Add(painted.Note.Face, painted.Note.Width, painted.Note.Height, {}, std::move(painted.Texture));
    }
    _faces.clear();
    return std::move(_screenArt);
}

} // namespace App
