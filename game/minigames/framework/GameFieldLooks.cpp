#include "game/minigames/framework/GameFieldLooks.h"

#include "engine/app/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace Utilities {
namespace {

// Notes are 2 by 1 world units; their textures keep that shape.
constexpr int NoteTextureWidth = 512;
constexpr int NoteTextureHeight = 256;

} // namespace

GameFieldLooks::GameFieldLooks() = default;
GameFieldLooks::~GameFieldLooks() = default;

std::unique_ptr<Engine::Material> GameFieldLooks::MakeLit(unsigned rgb, const char* name) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name);
}

void GameFieldLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _table = &Keep(Primitives::Plane({.Size = Vec2(14.0f, 16.0f)}));
    _note = &Keep(Primitives::Box({.Size = Vec3(2.0f, 0.02f, 1.0f)}));
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _cone = &Keep(Primitives::Cone());
    _ring = &Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.1f}));
    _disc = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 0.02f}));

    _felt = &Keep(MakeLit(0x1f7a4d, "Felt"));
    _metal = &Keep(MakeLit(0x9aa5ad, "Metal"));
    _darkMetal = &Keep(MakeLit(0x3b4348, "DarkMetal"));
    _gold = &Keep(MakeLit(0xf7c531, "Gold"));
    _gold->Rim = true;
    _wood = &Keep(MakeLit(0x9a5b2c, "Wood"));
    _lampPurple = &Keep(MakeLit(0x6b3fa0, "LampPurple"));
    _lampPurple->Rim = true;
    _stackPaper = &Keep(MakeLit(0xdcf2d6, "StackPaper"));
    _uvLight = &Keep(std::make_unique<Material>());
    _uvLight->Name = "UVLight";
    _uvLight->Kind = Material::Shading::UnlitColor;
    _uvLight->BlendMode = Material::Blend::Transparent;
    _uvLight->MainColor = Color::FromHex(0x8a4dff, 0.35f);
    _lens = &Keep(std::make_unique<Material>());
    _lens->Name = "Lens";
    _lens->Kind = Material::Shading::UnlitColor;
    _lens->BlendMode = Material::Blend::Transparent;
    _lens->MainColor = Color::FromHex(0xcfe8ff, 0.25f);

    const Font* numerals = nullptr;
    Art::BanknoteCache* banknotes = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    const Art::BanknoteFace faces[4] = {
        {.Value = 100, .ValueFont = numerals},
        {.Value = 100, .Doodled = true, .Seed = 7, .ValueFont = numerals},
        {.Value = 100, .UnderUltraviolet = true, .ValueFont = numerals},
        {.Value = 100, .UnderUltraviolet = true, .Counterfeit = true, .ValueFont = numerals},
    };
    for (int i = 0; i < 4; ++i) {
        _textures.push_back(&Keep(Art::BanknoteTextureFrom(banknotes, faces[i], NoteTextureWidth, NoteTextureHeight)));
        auto material = std::make_unique<Material>();
        material->Name = "Banknote";
        // The ultraviolet looks glow on their own; the paper is lit.
        material->Kind = faces[i].UnderUltraviolet ? Material::Shading::UnlitTexture : Material::Shading::Lit;
        material->MainTexture = _textures.back();
        _noteLooks[i] = &Keep(std::move(material));
    }
}

void GameFieldLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, const Engine::Material& material) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &material);
}

void GameFieldLooks::DressNote(Engine::GameObject& object, NoteLook look) const {
    Dress(object, *_note, *_noteLooks[static_cast<int>(look)]);
}

} // namespace Utilities
