/*
 * Makes the meshes and materials of the slicing room and, on demand, the faces of its notes. Fill
 * sets up the fixed set; NoteFace builds on NoteTexture, and both remember their result by note
 * value, so notes of equal value share one material and one texture. The maps hold plain pointers
 * to objects the kit keeps.
 */
#include "game/minigames/money_slicing/MoneySlicingLooks.h"

#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

void MoneySlicingLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f})));
    // About twice as long as deep, close to the 2:1 shape of the 256 by 128 banknote texture, so
    // the print is hardly stretched.
    Shapes.Set(Shape::Note, Keep(Primitives::Box({.Size = Vec3(1.9f, 0.02f, 0.96f)})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(14.0f, 18.0f)})));
    Looks.Set(Look::Table, Lit(0x2b5d8a, "Table"));
    Looks.Set(Look::Belt, Lit(0x2a2f33, "Belt"));
    Looks.Set(Look::Metal, Lit(0x9aa5ad, "Metal", true));
    Looks.Set(Look::DarkMetal, Lit(0x3b4348, "DarkMetal"));
    Looks.Set(Look::Blade, Lit(0xd9e2e8, "Blade", true));
    Looks.Set(Look::Wood, Lit(0x9a5b2c, "Wood"));
    Looks.Set(Look::Seam, Lit(0x17613a, "Seam"));
    Looks.Set(Look::Ruined, Lit(0x6b5a44, "Ruined"));
    Looks.Set(Look::Band, Lit(0xf7c531, "Band", true));
    // The pointer is kept because the material is changed later. It is null until this line runs,
    // so LineMaterial must not be called before Fill.
    _line = &Unlit(0xe0433a, "SliceLine");
    Looks.Set(Look::Line, *_line);
}

const Engine::Texture* MoneySlicingLooks::NoteTexture(int value) {
    auto found = _noteTextures.find(value);
    if (found != _noteTextures.end()) {
        return found->second;
    }
    const Engine::Font* numerals = nullptr;
    Engine::Art::BanknoteCache* banknotes = nullptr;
    // Without a render system both pointers stay null and the texture is still requested, with no
    // numeral font and no shared cache. That result is remembered like any other, so a render
    // system added later does not change it.
    if (auto* render = Ctx().GetSystem<Engine::RenderSystem>()) {
        numerals = &render->Fonts().Get(Engine::FontLibrary::Style::Bold);
        banknotes = &render->Banknotes();
    }
    const Engine::Texture* texture =
        &Keep(Engine::Art::BanknoteTextureFrom(banknotes, {.Value = value, .ValueFont = numerals}, 256, 128));
    _noteTextures.emplace(value, texture);
    return texture;
}

const Engine::Material& MoneySlicingLooks::NoteFace(int value) {
    auto found = _noteFaces.find(value);
    if (found != _noteFaces.end()) {
        return *found->second;
    }
    const Engine::Material& face = Textured(NoteTexture(value), "Banknote", Engine::Material::Shading::Lit);
    _noteFaces.emplace(value, &face);
    return face;
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
