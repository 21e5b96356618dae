#include "game/meta/chestroom/ChestRoomLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

std::unique_ptr<Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Material::LitColor(Color::FromHex(rgb), name, rim);
}

std::unique_ptr<Material> TexturedPaint(const Engine::Texture* texture, const char* name) {
    auto material = Material::WithTexture(texture, name, Material::Shading::UnlitTexture, Material::Blend::Transparent);
    material->DoubleSided = true;
    return material;
}

// The vault behind the chests: dark teal at the bottom to deep purple.
std::unique_ptr<Engine::Texture> VaultTexture() {
    Engine::PixelCanvas canvas(64, 128);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f, 128.0f), 0.0f, Color::FromHex(0x3a1f5c), Color::FromHex(0x0f2f33));
    return canvas.ToTexture();
}

} // namespace

ChestRoomLooks::ChestRoomLooks() = default;
ChestRoomLooks::~ChestRoomLooks() = default;

void ChestRoomLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f}));
    _quad = &Keep(Primitives::Quad());
    _sphere = &Keep(Primitives::Sphere());
    _disc = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));

    _textures.push_back(&Keep(VaultTexture()));
    const Texture* vault = _textures.back();
    _textures.push_back(&Keep(Art::IconTexture(Art::Icon::Key, 128)));
    const Texture* key = _textures.back();
    _textures.push_back(&Keep(Art::IconTexture(Art::Icon::Coin, 64)));
    _coin = _textures.back();

    _materials.resize(static_cast<std::size_t>(Paint::Count));
    auto set = [this](Paint paint, std::unique_ptr<Material> material) {
        _materials[static_cast<std::size_t>(paint)] = &Keep(std::move(material));
    };
    set(Paint::Wood, LitPaint(0x9a5b2c, "ChestWood"));
    set(Paint::DarkWood, LitPaint(0x5e3415, "ChestDarkWood"));
    set(Paint::Gold, LitPaint(0xf7c531, "ChestGold", true));
    set(Paint::Purple, LitPaint(0x6b3fa0, "MegaChestPurple", true));
    set(Paint::Coins, LitPaint(0xffd54a, "ChestCoins", true));
    set(Paint::Socket, LitPaint(0x1c1530, "KeySocket"));
    auto backdrop = TexturedPaint(vault, "Vault");
    backdrop->BlendMode = Material::Blend::Opaque;
    set(Paint::Backdrop, std::move(backdrop));
    set(Paint::Key, TexturedPaint(key, "RoomKey"));
    set(Paint::Coin, TexturedPaint(_coin, "RoomCoin"));
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
