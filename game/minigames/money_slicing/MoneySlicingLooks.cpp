#include "game/minigames/money_slicing/MoneySlicingLooks.h"

#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {
namespace {

std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name, rim);
}

} // namespace

MoneySlicingLooks::MoneySlicingLooks() = default;
MoneySlicingLooks::~MoneySlicingLooks() = default;

void MoneySlicingLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f}));
    _note = &Keep(Primitives::Box({.Size = Vec3(1.9f, 0.02f, 0.96f)}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _plane = &Keep(Primitives::Plane({.Size = Vec2(14.0f, 18.0f)}));
    _materials.push_back(&Keep(LitPaint(0x2b5d8a, "Table")));
    _materials.push_back(&Keep(LitPaint(0x2a2f33, "Belt")));
    _materials.push_back(&Keep(LitPaint(0x9aa5ad, "Metal", true)));
    _materials.push_back(&Keep(LitPaint(0x3b4348, "DarkMetal")));
    _materials.push_back(&Keep(LitPaint(0xd9e2e8, "Blade", true)));
    _materials.push_back(&Keep(LitPaint(0x9a5b2c, "Wood")));
    _materials.push_back(&Keep(LitPaint(0x17613a, "Seam")));
    _materials.push_back(&Keep(LitPaint(0x6b5a44, "Ruined")));
    _materials.push_back(&Keep(LitPaint(0xf7c531, "Band", true)));
    auto line = std::make_unique<Material>();
    line->Name = "SliceLine";
    line->Kind = Material::Shading::UnlitColor;
    line->MainColor = Color::FromHex(0xe0433a);
    _materials.push_back(&Keep(std::move(line)));
}

const Engine::Texture* MoneySlicingLooks::NoteTexture(int value) {
    auto found = _noteTextures.find(value);
    if (found != _noteTextures.end()) {
        return found->second.get();
    }
    const Engine::Font* numerals = nullptr;
    Engine::Art::BanknoteCache* banknotes = nullptr;
    if (auto* render = Ctx().GetSystem<Engine::RenderSystem>()) {
        numerals = &render->Fonts().Get(Engine::FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    auto texture = Engine::Art::BanknoteTextureFrom(banknotes, {.Value = value, .ValueFont = numerals}, 256, 128);
    const Engine::Texture* raw = texture.get();
    _noteTextures.emplace(value, std::move(texture));
    return raw;
}

const Engine::Material& MoneySlicingLooks::NoteFace(int value) {
    auto found = _noteFaces.find(value);
    if (found != _noteFaces.end()) {
        return *found->second;
    }
    auto material = std::make_unique<Engine::Material>();
    material->Name = "Banknote";
    material->Kind = Engine::Material::Shading::Lit;
    material->MainTexture = NoteTexture(value);
    const Engine::Material& raw = *material;
    _noteFaces.emplace(value, std::move(material));
    return raw;
}

void MoneySlicingLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh,
                              const Engine::Material& material) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &material);
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
