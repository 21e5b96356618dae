/*
 * Fills the tables of meshes and materials from which the match scene's parts are drawn.
 */
#include "game/minigames/flick_match/FlickMatchLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::FlickMatch {

// Sets an entry for each shape and look except Count; a value added to either enum needs its line
// here too.
void FlickMatchLooks::Fill() {
    using namespace Engine;
    // Box, plane and cylinder measure one unit, so a part's scale is its size in the scene. The
    // rounding stretches along with it.
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f})));
    Shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(1.0f)})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    Shapes.Set(Shape::Cone, Keep(Primitives::Cone()));

    Looks.Set(Look::Table, Lit(Color::FromHex(0x8a5a34), "Floor"));
    Looks.Set(Look::Wall, Lit(Color::FromHex(0x2f5d4a), "Wall"));
    Looks.Set(Look::Striker, Lit(Color::FromHex(0x5e3415), "Tray"));
    Looks.Set(Look::Band, Lit(Color::FromHex(0xf7c531), "Band"));
    Looks.Set(Look::MatchBox, Lit(Color::FromHex(0xc8402f), "MatchBox"));
    Looks.Set(Look::MatchStick, Lit(Color::FromHex(0xe8c48a), "MatchStick"));
    Looks.Set(Look::MatchHead, Lit(Color::FromHex(0xb3121b), "MatchHead"));
    // Unlit, so shadow does not darken it, and additive, so the flame grows brighter where its
    // cone and core overlap.
    Looks.Set(Look::Flame, Paint({.Name = "Flame",
                                  .Kind = Material::Shading::UnlitColor,
                                  .BlendMode = Material::Blend::Additive,
                                  .MainColor = Color::FromHex(0xffa21f)}));
    // Counterfeit notes, stacked into bricks.
    const Texture& note = Keep(Art::BanknoteTexture({.Value = 100, .Counterfeit = true, .Seed = 3}, 256, 128));
    // The material gets a pointer to the note, so the texture must live on after Fill; Keep sees
    // to that.
    Looks.Set(Look::MoneyStack, Textured(&note, "MoneyStack", Material::Shading::Lit));
}

} // namespace GameMechBehaviours::MiniGames::FlickMatch
