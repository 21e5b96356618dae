/*
 * Builds the meshes and materials of the scene in code and gives the banknotes one material per
 * face value. Fill stores shapes and looks under their enum keys, and the four note materials in
 * an array that NoteFace reads. NoteFace dereferences those pointers without a check, so Fill must
 * have run before it is called.
 */
#include "game/minigames/automat_shopping/AutomatShoppingLooks.h"

#include "engine/app/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace AutomatShoppingMiniGame {

// Keep returns a reference to what it is given, which is why textures can be passed on by address
// below.
void AutomatShoppingLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Floor, Keep(Primitives::Plane({.Size = Vec2(16.0f, 18.0f)})));
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f})));
    Shapes.Set(Shape::Note, Keep(Primitives::Box({.Size = Vec3(1.6f, 0.02f, 0.8f)})));
    // Four segments and two rings make an eight-faced cut stone.
    Shapes.Set(Shape::Gem, Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 6, .Rings = 2})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    Shapes.Set(Shape::Ring, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.06f})));

    Looks.Set(Look::FloorTiles, Lit(0xe9d8b4, "ShopFloor"));
    Looks.Set(Look::MachineRed, Lit(0xd8352f, "MachineRed", true));
    Looks.Set(Look::Trim, Lit(0x2b2f36, "MachineTrim"));
    Looks.Set(Look::Glass, SeeThrough(Color::FromHex(0xbfe6ff, 0.3f), "MachineGlass"));
    Looks.Set(Look::Screen, Unlit(0x0c1a12, "Display"));
    Looks.Set(Look::Slot, Lit(0x111316, "Slot"));
    Looks.Set(Look::Tag, Lit(0xf7c531, "PriceTag"));
    Looks.Set(Look::Pad, SeeThrough(Color::FromHex(0x2fa35f, 0.35f), "InsertPad"));
    Looks.Set(Look::GreenGem, Lit(0x2fd47a, "GreenDiamond", true));
    Looks.Set(Look::WhiteGem, Lit(0xf4f8ff, "WhiteDiamond", true));
    Looks.Set(Look::Star, Decal(&Keep(Art::IconTexture(Art::Icon::Star, 128)), "YellowStar"));

    // Both pointers stay null when the context has no render system, and the banknote textures are
    // then requested without a numeral font or a cache.
    const Font* numerals = nullptr;
    Art::BanknoteCache* banknotes = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    // The position in this list is the index into _faces that NoteFace uses, so a change of order
    // or a new value must be made in both places, and in the tints.
    const int values[4] = {10, 20, 50, 100};
    // A tint per value, so the piles tell apart at a glance.
    const unsigned tints[4] = {0xbfe0ff, 0xffd49a, 0xffb3c8, 0xffffff};
    for (int i = 0; i < 4; ++i) {
        const Texture* face =
            &Keep(Art::BanknoteTextureFrom(banknotes, {.Value = values[i], .ValueFont = numerals}, 512, 256));
        _faces[i] = &Paint({.Name = "Banknote",
                            .Kind = Material::Shading::Lit,
                            .MainColor = Color::FromHex(tints[i]),
                            .MainTexture = face});
    }
}

// Values other than 10, 20 and 50 get the last face, the one painted for 100.
const Engine::Material& AutomatShoppingLooks::NoteFace(int value) const {
    switch (value) {
    case 10: return *_faces[0];
    case 20: return *_faces[1];
    case 50: return *_faces[2];
    default: return *_faces[3];
    }
}

} // namespace AutomatShoppingMiniGame
