/*
 * Builds the meshes and materials of the mini-game and assembles the nine items from them. Fill
 * registers each mesh under a Shape and each material under a Look; DressItem then composes an
 * item from scaled and turned parts named by those keys, so Fill has to run first. Item numbers
 * are the same ones the levels list.
 */
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLooks.h"

#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace FitInTheSuitcaseMiniGame {
using Engine::Vec3;

void FitInTheSuitcaseLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Box, Keep(Primitives::Box()));
    // One unit across (a radius of 0.5 is a diameter of 1), so that DressItem can give a part's
    // measurements directly as its scale.
    Shapes.Set(Shape::RoundedBox, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    Shapes.Set(Shape::Gem, Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 8, .Rings = 3})));
    Shapes.Set(Shape::Ring, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.09f})));
    Shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(24.0f, 40.0f)})));

    Looks.Set(Look::Table, Lit(0x8a5a34, "Table"));
    Looks.Set(Look::Shell, Lit(0x9c2f2a, "SuitcaseShell"));
    Looks.Set(Look::Trim, Lit(0x5e1916, "SuitcaseTrim"));
    Looks.Set(Look::Lining, Lit(0x2f5f66, "Lining"));
    Looks.Set(Look::Slot, Lit(0x173238, "SlotShape"));
    Looks.Set(Look::Ghost, SeeThrough(Color::FromHex(0xfff59a, 0.55f), "Ghost"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "Gold", true));
    Looks.Set(Look::NoteGreen, Lit(0x2fa35f, "NoteGreen"));
    Looks.Set(Look::Band, Lit(0xf4ecd8, "Band"));
    Looks.Set(Look::Leather, Lit(0x6b3d1f, "Leather"));
    Looks.Set(Look::Card, Lit(0x2d6fd6, "Card", true));
    Looks.Set(Look::Pink, Lit(0xf29bb4, "Pink"));
    Looks.Set(Look::Steel, Lit(0xc9d0d6, "Steel", true));
    Looks.Set(Look::Dial, Lit(0xfbfbf4, "Dial"));
    Looks.Set(Look::Strap, Lit(0x2a2a2e, "Strap"));
    Looks.Set(Look::Diamond, Lit(0x8fe3ff, "Diamond", true));
    Looks.Set(Look::DarkGold, Lit(0xb7831a, "DarkGold"));

    const Font* numerals = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    // The material gets a pointer to the texture, so the address is taken from what Keep returns,
    // not from the temporary. Its 2 to 1 shape nearly matches the 0.96 by 0.5 face it covers.
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = numerals}, 256, 128));
    Looks.Set(Look::NoteFace, Textured(note, "Banknote", Material::Shading::Lit));
}

void FitInTheSuitcaseLooks::DressItem(Engine::GameObject& parent, int item, const Engine::Material* paint) const {
    // A non-null paint replaces the own look of every part, turning the item into a silhouette of
    // one material; null leaves each part its own.
    auto part = [&](Shape shape, Look own, const Vec3& position, const Vec3& scale, const Vec3& euler = Vec3(0.0f)) {
        Engine::SceneKit::Shape(parent, "Part", MeshOf(shape), paint != nullptr ? *paint : MaterialOf(own), position,
                                euler, scale);
    };
    switch (item) {
    case 0: // a gold bar
        part(Shape::RoundedBox, Look::Gold, Vec3(0.0f), Vec3(0.9f, 0.28f, 0.46f));
        // The bar's top is at 0.28 / 2 = 0.14, so a plate centred at 0.141 shows just above it
        // instead of flickering in the same plane.
        part(Shape::Box, Look::DarkGold, Vec3(0.0f, 0.141f, 0.0f), Vec3(0.5f, 0.01f, 0.2f));
        break;
    case 1: { // a bundle of hundreds with its band
        part(Shape::Box, Look::NoteGreen, Vec3(0.0f), Vec3(0.96f, 0.22f, 0.5f));
        part(Shape::Box, Look::NoteFace, Vec3(0.0f, 0.112f, 0.0f), Vec3(0.96f, 0.01f, 0.5f));
        part(Shape::Box, Look::Band, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.2f, 0.24f, 0.52f));
        break;
    }
    case 2: // a stack of gold coins
        // Centres sit at -0.1, -0.03, 0.04 and 0.11: a step of 0.07 against a thickness of 0.065
        // leaves a thin gap between coins, and i % 2 shifts every other one by 0.03.
        for (int i = 0; i < 4; ++i) {
            part(Shape::Cylinder, Look::Gold,
                 Vec3(0.03f * static_cast<float>(i % 2), -0.1f + 0.07f * static_cast<float>(i), 0.0f),
                 Vec3(0.62f, 0.065f, 0.62f));
        }
        break;
    case 3: // a leather wallet with its strap
        part(Shape::RoundedBox, Look::Leather, Vec3(0.0f), Vec3(0.86f, 0.2f, 0.62f));
        part(Shape::Box, Look::Trim, Vec3(0.28f, 0.08f, 0.0f), Vec3(0.16f, 0.06f, 0.64f));
        part(Shape::Cylinder, Look::Gold, Vec3(0.28f, 0.115f, 0.0f), Vec3(0.08f, 0.02f, 0.08f));
        break;
    case 4: // a diamond
        part(Shape::Gem, Look::Diamond, Vec3(0.0f), Vec3(0.62f, 0.42f, 0.62f), Vec3(0.0f, 22.0f, 0.0f));
        break;
    case 5: // a watch: strap, steel case and white dial
        part(Shape::Box, Look::Strap, Vec3(0.0f, -0.05f, 0.0f), Vec3(0.24f, 0.05f, 0.8f));
        part(Shape::Ring, Look::Steel, Vec3(0.0f), Vec3(0.52f, 0.6f, 0.52f));
        part(Shape::Cylinder, Look::Dial, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.46f, 0.06f, 0.46f));
        // The dial's top is at 0.06 / 2 = 0.03, so this dark bar at 0.04 stays visible on it as a
        // hand.
        part(Shape::Box, Look::Strap, Vec3(0.0f, 0.04f, 0.05f), Vec3(0.03f, 0.01f, 0.16f));
        break;
    case 6: // a bank card with its chip
        part(Shape::RoundedBox, Look::Card, Vec3(0.0f), Vec3(0.86f, 0.05f, 0.55f));
        part(Shape::Box, Look::Gold, Vec3(-0.2f, 0.028f, 0.05f), Vec3(0.16f, 0.01f, 0.12f));
        part(Shape::Box, Look::Band, Vec3(0.05f, 0.028f, -0.15f), Vec3(0.6f, 0.01f, 0.05f));
        break;
    case 7: // a piggy bank
        part(Shape::Sphere, Look::Pink, Vec3(0.0f, 0.02f, 0.0f), Vec3(0.72f, 0.5f, 0.52f));
        // Turned 90 degrees about z, the cylinder lies along x, and its y scale of 0.1 becomes the
        // length of the snout.
        part(Shape::Cylinder, Look::Pink, Vec3(-0.38f, 0.04f, 0.0f), Vec3(0.2f, 0.1f, 0.2f), Vec3(0.0f, 0.0f, 90.0f));
        part(Shape::Box, Look::Strap, Vec3(0.05f, 0.27f, 0.0f), Vec3(0.2f, 0.01f, 0.04f));
        for (int i = 0; i < 2; ++i) {
            part(Shape::Sphere, Look::Pink, Vec3(-0.2f, 0.2f, i == 0 ? -0.15f : 0.15f), Vec3(0.14f, 0.16f, 0.1f));
        }
        break;
    // Takes item 8 and also any number outside 0 to 8. The turn lays the roll along x, 0.92 long;
    // the band is 0.36 across against 0.34, so it shows all round.
    default: // a roll of notes with a gold band
        part(Shape::Cylinder, Look::NoteGreen, Vec3(0.0f), Vec3(0.34f, 0.92f, 0.34f), Vec3(0.0f, 0.0f, 90.0f));
        part(Shape::Cylinder, Look::Gold, Vec3(0.0f), Vec3(0.36f, 0.2f, 0.36f), Vec3(0.0f, 0.0f, 90.0f));
        break;
    }
}

} // namespace FitInTheSuitcaseMiniGame
