/*
 * Keeps painted banknote textures in a map under a text key made from the face, size and palette,
 * and hands out new textures that copy their rows from the kept one on demand. Make paints a face
 * only when its key is not found, and Add stores one that is already painted. Both store through
 * Keep, which bounds the map.
 */
#include "engine/render/BanknoteCache.h"

#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine::Art {

std::string BanknoteCache::KeyOf(const BanknoteFace& face, int width, int height, const Palette& palette) {
    // The font enters the key by its address, so the key is meaningful only while that font object
    // lives.
    std::string key = fmt::format("{}x{} {} {:d}{:d}{:d} {} {} {} {}", width, height, face.Value, face.Doodled,
                                  face.UnderUltraviolet, face.Counterfeit, face.Seed,
                                  static_cast<const void*>(face.ValueFont), static_cast<int>(face.Doodle),
                                  static_cast<int>(face.Flaw));
    for (const Color& c : {palette.Green, palette.DarkGreen, palette.PaleGreen, palette.Gold, palette.DarkGold,
                           palette.LightGold, palette.Wood, palette.DarkWood, palette.Skin, palette.Outline,
                           palette.Red, palette.White}) {
        // Hexadecimal floats are exact, so colours that differ only in the last bit still get
        // different keys.
        key += fmt::format(" {:a},{:a},{:a},{:a}", c.R, c.G, c.B, c.A);
    }
    return key;
}

std::unique_ptr<Texture> BanknoteCache::Make(const BanknoteFace& face, int width, int height, const Palette& palette) {
    std::string key = KeyOf(face, width, height, palette);
    auto found = _faces.find(key);
    std::shared_ptr<const Texture> drawn = found != _faces.end() ? found->second
                                                                 : Keep(std::move(key), BanknoteTexture(face, width, height, palette));
    // Read before the call below: the capture there moves drawn away, and the order in which
    // arguments are evaluated is not fixed.
    const int drawnWidth = drawn->Width();
    const int drawnHeight = drawn->Height();
    return std::move(Texture::CreatePainted(drawnWidth, drawnHeight,
                                            [drawn = std::move(drawn)](std::span<std::uint8_t> rows, int firstRow) {
                                                drawn->PaintRows(firstRow, rows);
                                            }))
        .Value();
}

void BanknoteCache::Add(const BanknoteFace& face, int width, int height, const Palette& palette,
                        std::unique_ptr<Texture> drawn) {
    Keep(KeyOf(face, width, height, palette), std::move(drawn));
}

std::shared_ptr<const Texture> BanknoteCache::Keep(std::string key, std::unique_ptr<Texture> drawn) {
    // A full map is emptied, not trimmed: with 128 faces kept, the next store drops them all.
    // Textures handed out earlier hold their own reference to the source.
    if (_faces.size() >= MaxFaces) {
        _faces.clear();
    }
    auto& kept = _faces[std::move(key)];
    kept = std::move(drawn);
    return kept;
}

std::unique_ptr<Texture> BanknoteTextureFrom(BanknoteCache* cache, const BanknoteFace& face, int width, int height,
                                             const Palette& palette) {
    return cache != nullptr ? cache->Make(face, width, height, palette) : BanknoteTexture(face, width, height, palette);
}

} // namespace Engine::Art
