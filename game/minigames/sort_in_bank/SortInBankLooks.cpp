/*
 * Supplies the meshes and colours of the vault and puts together the visible body of each item
 * kind. Fill registers every shape and look under its enum value, and DressItem combines them by
 * those values, so an entry must be set before a part can use it.
 */
#include "game/minigames/sort_in_bank/SortInBankLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"

namespace SortInBankMiniGame {
void SortInBankLooks::Fill() {
    using namespace Engine;
    // Box, coin and gem are one unit across, so the scale given to a part is also its size: a box
    // scaled by 0.8 is 0.8 wide.
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f})));
    Shapes.Set(Shape::Ring, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.05f})));
    Shapes.Set(Shape::Coin, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    // So few segments and rings leave the sphere with flat facets, which makes it read as a cut
    // stone.
    Shapes.Set(Shape::Gem, Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 6, .Rings = 2})));
    Looks.Set(Look::Wall, Lit(0x59636e, "VaultWall"));
    Looks.Set(Look::GroupPanel, Lit(0x7c8793, "GroupPanel"));
    Looks.Set(Look::Door, Lit(0x3a4149, "DepositDoor"));
    Looks.Set(Look::WhiteRing, Unlit(0xffffff, "WhiteRing"));
    Looks.Set(Look::LitRing, Unlit(0xffd94a, "LitRing"));
    Looks.Set(Look::DarkRing, Lit(0x9aa5ad, "Ring", true));
    Looks.Set(Look::Gold, Lit(0xf7c531, "GoldBar", true));
    Looks.Set(Look::Silver, Lit(0xd9dde2, "SilverCoins", true));
    Looks.Set(Look::Blue, Lit(0x4fb4ff, "BlueDiamond", true));
    Looks.Set(Look::Cash, Lit(0x2fa35f, "CashBundle"));
    Looks.Set(Look::Ruby, Lit(0xe0433a, "Ruby", true));
    Looks.Set(Look::Band, Lit(0xf4ecd8, "Band"));
}

void SortInBankLooks::DressItem(Engine::GameObject& parent, int objectId) const {
    using Engine::Vec3;
    const auto part = [&](const Vec3& position, const Vec3& scale, const Vec3& euler, Shape shape, Look look) {
        Engine::SceneKit::Shape(parent, "Part", MeshOf(shape), MaterialOf(look), position, euler, scale);
    };
    switch (objectId) {
    case 1: // a gold bar
        part(Vec3(0.0f), Vec3(0.8f, 0.36f, 0.4f), Vec3(0.0f), Shape::Box, Look::Gold);
        break;
    case 2: // a stack of silver coins
        // The coin centres lie at -0.2, -0.02 and 0.16. The step of 0.18 exceeds the coin height
        // of 0.14, so the coins stay visibly apart.
        for (int i = 0; i < 3; ++i) {
            part(Vec3(0.0f, -0.2f + 0.18f * static_cast<float>(i), 0.0f), Vec3(0.7f, 0.14f, 0.7f),
                 Vec3(-20.0f, 0.0f, 0.0f), Shape::Coin, Look::Silver);
        }
        break;
    case 3: // a blue diamond
        part(Vec3(0.0f), Vec3(0.7f, 0.8f, 0.7f), Vec3(0.0f, 20.0f, 0.0f), Shape::Gem, Look::Blue);
        break;
    case 4: // a bundle of notes
        part(Vec3(0.0f), Vec3(0.85f, 0.45f, 0.3f), Vec3(0.0f), Shape::Box, Look::Cash);
        // The band is 0.02 larger than the bundle in height and depth, so it stands out by 0.01 on
        // each side instead of sharing its faces.
        part(Vec3(0.0f), Vec3(0.18f, 0.47f, 0.32f), Vec3(0.0f), Shape::Box, Look::Band);
        break;
    // Kind 5 lands here, and so would any id without a case of its own; a new kind needs its own
    // case.
    default: // a ruby
        part(Vec3(0.0f), Vec3(0.6f, 0.6f, 0.6f), Vec3(0.0f, 20.0f, 0.0f), Shape::Gem, Look::Ruby);
        break;
    }
}

} // namespace SortInBankMiniGame
