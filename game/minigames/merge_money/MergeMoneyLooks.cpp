/*
 * Fills the tables of meshes and materials from which the wads, table and suitcase are built.
 * Shapes and looks are stored under their enum keys, while the value bands go into an array of
 * their own, read by index.
 */
#include "game/minigames/merge_money/MergeMoneyLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace MergeMoneyMiniGame {
void MergeMoneyLooks::Fill() {
    using namespace Engine;
    // The meshes measure one unit across, so the scale given to a part is also its size in the
    // scene.
    Shapes.Set(Shape::Box, Keep(Primitives::Box({.Size = Vec3(1.0f)})));
    Shapes.Set(Shape::RoundedBox, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Looks.Set(Look::Table, Lit(0x2f8f5b, "Felt"));
    Looks.Set(Look::TableRim, Lit(0x9a5b2c, "Wood"));
    Looks.Set(Look::Leather, Lit(0x8b4a22, "Leather"));
    Looks.Set(Look::DarkLeather, Lit(0x5e2f14, "DarkLeather"));
    Looks.Set(Look::Lining, Lit(0x7a1f2b, "Lining"));
    Looks.Set(Look::Brass, Lit(0xf7c531, "Brass", true));
    Looks.Set(Look::Shadow, Lit(0x1d5e3a, "Shadow"));

    // The notes carry no number: the band says what the wad is worth.
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = nullptr}, 256, 128));
    Looks.Set(Look::Note, Textured(note, "Banknote", Material::Shading::Lit));

    constexpr std::array<unsigned, 8> bandColours{0x4fb3e8, 0x5cc25f, 0xf2b826, 0xf26b3a,
                                                  0xe8457c, 0xa24fd0, 0x4f5fd0, 0xffd84a};
    constexpr std::array<const char*, 8> names{"Band2", "Band4", "Band8", "Band16",
                                               "Band32", "Band64", "Band128", "Band256"};
    // Colours, names and links run in step: index 0 is the band of 2 and index 7 that of 256. A
    // new value needs an entry in each, at the same index. The last flag is true only for index 7,
    // as it is for Brass.
    for (std::size_t i = 0; i < _bandLinks.size(); ++i) {
        // The top band shines like gold.
        _bandLinks[i] = &Lit(bandColours[i], names[i], i + 1 == _bandLinks.size());
    }
}

} // namespace MergeMoneyMiniGame
