#pragma once

#include "engine/render/PixelCanvas.h"
#include "engine/render/ProceduralArt.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class Texture;

namespace Art {

// Banknote faces drawn once and kept: levels load one after another, each
// asking for the same few faces, and drawing one costs milliseconds. Each
// call still returns a texture of its own, so owners keep their lifetimes;
// it copies the face's pixels only when it needs them on the CPU (for its
// upload, say) and lets them go once the GPU holds them. Faces are kept as
// the 8-bit pixels a texture holds, a quarter of what the painting canvas
// takes. Lives with the render system, as the fonts a face's numerals come
// from do.
class BanknoteCache {
public:
    static constexpr std::size_t MaxFaces = 128;

    std::unique_ptr<Texture> Make(const BanknoteFace& face, int width, int height, const Palette& palette = {});
    // Keeps a face painted elsewhere (BanknoteTexture on a start-up worker,
    // which cannot share this cache) as if Make had drawn it here.
    void Add(const BanknoteFace& face, int width, int height, const Palette& palette, std::unique_ptr<Texture> drawn);
    std::size_t Size() const { return _faces.size(); }

private:
    std::shared_ptr<const Texture> Keep(std::string key, std::unique_ptr<Texture> drawn);
    static std::string KeyOf(const BanknoteFace& face, int width, int height, const Palette& palette);

    // Shared with the textures made from each face, which copy from it
    // later and may outlive the cache or its clearing.
    std::map<std::string, std::shared_ptr<const Texture>> _faces;
};

// Through the cache when there is one (nullptr: drawn afresh).
std::unique_ptr<Texture> BanknoteTextureFrom(BanknoteCache* cache, const BanknoteFace& face, int width, int height,
                                             const Palette& palette = {});

} // namespace Art
} // namespace Engine
