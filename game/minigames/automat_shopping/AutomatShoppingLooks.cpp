#include "game/minigames/automat_shopping/AutomatShoppingLooks.h"

#include "engine/app/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace AutomatShoppingMiniGame {

AutomatShoppingLooks::AutomatShoppingLooks() = default;
AutomatShoppingLooks::~AutomatShoppingLooks() = default;

std::unique_ptr<Engine::Material> AutomatShoppingLooks::LitPaint(unsigned rgb, const char* name) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name);
}

void AutomatShoppingLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _floor = &Keep(Primitives::Plane({.Size = Vec2(16.0f, 18.0f)}));
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f}));
    _note = &Keep(Primitives::Box({.Size = Vec3(1.6f, 0.02f, 0.8f)}));
    // Four segments and two rings make an eight-faced cut stone.
    _gem = &Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 6, .Rings = 2}));
    _quad = &Keep(Primitives::Quad());
    _ring = &Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.06f}));

    _floorTiles = LitPaint(0xe9d8b4, "ShopFloor");
    _machineRed = LitPaint(0xd8352f, "MachineRed");
    _machineRed->Rim = true;
    _trim = LitPaint(0x2b2f36, "MachineTrim");
    _glass = std::make_unique<Material>();
    _glass->Name = "MachineGlass";
    _glass->Kind = Material::Shading::UnlitColor;
    _glass->BlendMode = Material::Blend::Transparent;
    _glass->MainColor = Color::FromHex(0xbfe6ff, 0.3f);
    _screen = std::make_unique<Material>();
    _screen->Name = "Display";
    _screen->Kind = Material::Shading::UnlitColor;
    _screen->MainColor = Color::FromHex(0x0c1a12);
    _slot = LitPaint(0x111316, "Slot");
    _tag = LitPaint(0xf7c531, "PriceTag");
    _pad = std::make_unique<Material>();
    _pad->Name = "InsertPad";
    _pad->Kind = Material::Shading::UnlitColor;
    _pad->BlendMode = Material::Blend::Transparent;
    _pad->MainColor = Color::FromHex(0x2fa35f, 0.35f);
    _greenGem = LitPaint(0x2fd47a, "GreenDiamond");
    _greenGem->Rim = true;
    _whiteGem = LitPaint(0xf4f8ff, "WhiteDiamond");
    _whiteGem->Rim = true;
    _textures.push_back(&Keep(Art::IconTexture(Art::Icon::Star, 128)));
    _star = std::make_unique<Material>();
    _star->Name = "YellowStar";
    _star->Kind = Material::Shading::UnlitTexture;
    _star->BlendMode = Material::Blend::Transparent;
    _star->MainTexture = _textures.back();
    _star->DoubleSided = true;

    const Font* numerals = nullptr;
    Art::BanknoteCache* banknotes = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    const int values[4] = {10, 20, 50, 100};
    // A tint per value, so the piles tell apart at a glance.
    const unsigned tints[4] = {0xbfe0ff, 0xffd49a, 0xffb3c8, 0xffffff};
    for (int i = 0; i < 4; ++i) {
        _textures.push_back(
            &Keep(Art::BanknoteTextureFrom(banknotes, {.Value = values[i], .ValueFont = numerals}, 512, 256)));
        _faces[i] = &Keep(std::make_unique<Material>());
        _faces[i]->Name = "Banknote";
        _faces[i]->Kind = Material::Shading::Lit;
        _faces[i]->MainTexture = _textures.back();
        _faces[i]->MainColor = Color::FromHex(tints[i]);
    }
}

const Engine::Material& AutomatShoppingLooks::NoteFace(int value) const {
    switch (value) {
    case 10: return *_faces[0];
    case 20: return *_faces[1];
    case 50: return *_faces[2];
    default: return *_faces[3];
    }
}

} // namespace AutomatShoppingMiniGame
