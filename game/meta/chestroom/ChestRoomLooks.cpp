/*
 * Creates the room's meshes, textures and materials and files them under shape and look keys, by
 * which the room's parts ask for them. Textures come before materials, since the decals are made
 * from pointers to them.
 */
#include "game/meta/chestroom/ChestRoomLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

// The vault behind the chests: deep purple at the floor to dark teal above.
std::unique_ptr<Engine::Texture> VaultTexture() {
    return Engine::Art::BackdropTexture(64, 128, Color::FromHex(0x3a1f5c), Color::FromHex(0x0f2f33));
}

} // namespace

void ChestRoomLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    // Radius 0.5 makes the disc 1 wide, so a part's scale is its size, as with the box of size 1.
    Shapes.Set(Shape::Disc, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));

    const Texture* vault = &Keep(VaultTexture());
    const Texture* key = &Keep(Art::IconTexture(Art::Icon::Key, 128));
    // Kept as a member because the coin bursts take the bare sprite, not the material.
    _coin = &Keep(Art::IconTexture(Art::Icon::Coin, 64));

    Looks.Set(Look::Wood, Lit(0x9a5b2c, "ChestWood"));
    Looks.Set(Look::DarkWood, Lit(0x5e3415, "ChestDarkWood"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "ChestGold", true));
    Looks.Set(Look::Purple, Lit(0x6b3fa0, "MegaChestPurple", true));
    Looks.Set(Look::Coins, Lit(0xffd54a, "ChestCoins", true));
    Looks.Set(Look::Socket, Lit(0x1c1530, "KeySocket"));
    Material& backdrop = Decal(vault, "Vault");
    // The vault lies behind everything and has nothing to blend with, unlike the key and coin
    // pictures.
    backdrop.BlendMode = Material::Blend::Opaque;
    Looks.Set(Look::Backdrop, backdrop);
    Looks.Set(Look::Key, Decal(key, "RoomKey"));
    Looks.Set(Look::Coin, Decal(_coin, "RoomCoin"));
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
