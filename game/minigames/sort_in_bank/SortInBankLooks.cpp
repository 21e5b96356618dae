#include "game/minigames/sort_in_bank/SortInBankLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace SortInBankMiniGame {
namespace {

std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name, rim);
}

Engine::GameObject& Part(Engine::GameObject& parent, const Engine::Vec3& position, const Engine::Vec3& scale,
                         const Engine::Vec3& euler, const Engine::Mesh& mesh, const Engine::Material& material) {
    Engine::GameObject& part = parent.GetScene().CreateObject("Part", &parent);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalEulerAngles(euler);
    SortInBankLooks::Dress(part, mesh, material);
    return part;
}

} // namespace

SortInBankLooks::SortInBankLooks() = default;
SortInBankLooks::~SortInBankLooks() = default;

void SortInBankLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f}));
    _ring = &Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.05f}));
    _coin = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _gem = &Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 6, .Rings = 2}));
    _wall = &Keep(LitPaint(0x59636e, "VaultWall"));
    _panel = &Keep(LitPaint(0x7c8793, "GroupPanel"));
    _door = &Keep(LitPaint(0x3a4149, "DepositDoor"));
    _white = &Keep(LitPaint(0xffffff, "WhiteRing"));
    _white->Kind = Material::Shading::UnlitColor;
    _lit = &Keep(LitPaint(0xffd94a, "LitRing"));
    _lit->Kind = Material::Shading::UnlitColor;
    _dark = &Keep(LitPaint(0x9aa5ad, "Ring", true));
    _gold = &Keep(LitPaint(0xf7c531, "GoldBar", true));
    _silver = &Keep(LitPaint(0xd9dde2, "SilverCoins", true));
    _blue = &Keep(LitPaint(0x4fb4ff, "BlueDiamond", true));
    _cash = &Keep(LitPaint(0x2fa35f, "CashBundle"));
    _ruby = &Keep(LitPaint(0xe0433a, "Ruby", true));
    _band = &Keep(LitPaint(0xf4ecd8, "Band"));
}

void SortInBankLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &material);
}

void SortInBankLooks::DressItem(Engine::GameObject& parent, int objectId) const {
    using Engine::Vec3;
    switch (objectId) {
    case 1: // a gold bar
        Part(parent, Vec3(0.0f), Vec3(0.8f, 0.36f, 0.4f), Vec3(0.0f), *_box, *_gold);
        break;
    case 2: // a stack of silver coins
        for (int i = 0; i < 3; ++i) {
            Part(parent, Vec3(0.0f, -0.2f + 0.18f * static_cast<float>(i), 0.0f), Vec3(0.7f, 0.14f, 0.7f),
                 Vec3(-20.0f, 0.0f, 0.0f), *_coin, *_silver);
        }
        break;
    case 3: // a blue diamond
        Part(parent, Vec3(0.0f), Vec3(0.7f, 0.8f, 0.7f), Vec3(0.0f, 20.0f, 0.0f), *_gem, *_blue);
        break;
    case 4: // a bundle of notes
        Part(parent, Vec3(0.0f), Vec3(0.85f, 0.45f, 0.3f), Vec3(0.0f), *_box, *_cash);
        Part(parent, Vec3(0.0f), Vec3(0.18f, 0.47f, 0.32f), Vec3(0.0f), *_box, *_band);
        break;
    default: // a ruby
        Part(parent, Vec3(0.0f), Vec3(0.6f, 0.6f, 0.6f), Vec3(0.0f, 20.0f, 0.0f), *_gem, *_ruby);
        break;
    }
}

} // namespace SortInBankMiniGame
