/*
 * Supplies the game field's meshes and materials and paints the banknotes on demand. Fill sets the
 * fixed shapes and looks, then the notes' default looks; later NoteMaterial turns a look, value
 * and variant into a face and key through FaceOf, and reuses or draws the entry under that key.
 * Entries carry the number of the deal that last asked for them: BeginDeal raises the number,
 * NoteMaterial stamps it and EndDeal drops what was left behind.
 */
#include "game/minigames/framework/GameFieldLooks.h"

#include "engine/app/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/BanknoteCache.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BanknoteLooks.h"
#include "game/minigames/framework/MoneyTypes.h"

#include <fmt/format.h>
#include <tuple>

namespace Utilities {
namespace {

// Notes are 2 by 1 world units; their textures keep that shape.
constexpr int NoteTextureWidth = 512;
constexpr int NoteTextureHeight = 256;

} // namespace

// Defined here because the entries' unique_ptrs need the full Texture and Material types, which
// the header only declares.
GameFieldLooks::GameFieldLooks() = default;
GameFieldLooks::~GameFieldLooks() = default;

void GameFieldLooks::Fill() {
    using namespace Engine;
    Shapes.Set(Shape::Table, Keep(Primitives::Plane({.Size = Vec2(14.0f, 16.0f)})));
    Shapes.Set(Shape::Note, Keep(Primitives::Box({.Size = Vec3(2.0f, 0.02f, 1.0f)})));
    // The box and the cylinder measure one unit in each dimension, so an object's scale is
    // directly its size.
    Shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Cone, Keep(Primitives::Cone()));
    Shapes.Set(Shape::Ring, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.1f})));
    Shapes.Set(Shape::Disc, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 0.02f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));

    using Look = GameFieldLook;
    Looks.Set(Look::Felt, Lit(0x1f7a4d, "Felt"));
    Looks.Set(Look::Metal, Lit(0x9aa5ad, "Metal"));
    Looks.Set(Look::DarkMetal, Lit(0x3b4348, "DarkMetal"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "Gold", true));
    Looks.Set(Look::Wood, Lit(0x9a5b2c, "Wood"));
    Looks.Set(Look::LampPurple, Lit(0x6b3fa0, "LampPurple", true));
    Looks.Set(Look::StackPaper, Lit(0xdcf2d6, "StackPaper"));
    // The feedback lights of a right and a wrong decision; they glow.
    Looks.Set(Look::GoodLight, Unlit(0x45e87a, "GoodLight"));
    Looks.Set(Look::BadLight, Unlit(0xff4a3a, "BadLight"));
    Looks.Set(Look::UvLight, SeeThrough(Color::FromHex(0x8a4dff, 0.35f), "UVLight"));
    Looks.Set(Look::Lens, SeeThrough(Color::FromHex(0xcfe8ff, 0.25f), "Lens"));

    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        // Both pointers must be set before the loop below, since NoteMaterial reads them. Without
        // a render system they stay null and are passed on as null.
        _numerals = &render->Fonts().Get(NumeralStyle);
        _banknotes = &render->Banknotes();
    }
    // The look every note is dealt with before its level dresses it.
    for (const NoteFace& note : LastingFaces(_numerals)) {
        NoteMaterial(note.Look, GameMechBehaviours::GameItems::NoteDetails::DefaultValue);
    }
}

// The variant is resolved to a doodle style or a flaw before the key is formed, so an empty and an
// unknown name share one entry. The key leaves out the seed because that follows from the value: a
// doodled 50 has seed 57, and its key already ends in 50.
GameFieldLooks::NoteFace GameFieldLooks::FaceOf(NoteLook look, int value, std::string_view variant,
                                                const Engine::Font* numerals) {
    using namespace Engine;
    NoteFace note{.Look = look, .Face = {.Value = value, .ValueFont = numerals}};
    Art::BanknoteFace& face = note.Face;
    switch (look) {
    case NoteLook::Face: note.Key = "face"; break;
    case NoteLook::Doodled:
        face.Doodled = true;
        face.Doodle = BanknoteLooks::Doodle(variant).value_or(Art::DoodleStyle::Scribble);
        // The same doodle lands a little differently on each denomination.
        face.Seed = 7u + static_cast<std::uint32_t>(value);
        note.Key = fmt::format("doodle{}", static_cast<int>(face.Doodle));
        break;
    case NoteLook::UvGenuine:
        face.UnderUltraviolet = true;
        note.Key = "uv";
        break;
    case NoteLook::UvFake:
        face.UnderUltraviolet = true;
        face.Counterfeit = true;
        face.Flaw = BanknoteLooks::Flaw(variant).value_or(Art::CounterfeitFlaw::GlowingPaper);
        note.Key = fmt::format("fake{}", static_cast<int>(face.Flaw));
        break;
    }
    note.Key += fmt::format(" {}", value);
    // The ultraviolet looks are seen at the note's size, the paper also
    // through the glass, twice as large.
    note.Width = face.UnderUltraviolet ? NoteTextureWidth / 2 : NoteTextureWidth;
    note.Height = face.UnderUltraviolet ? NoteTextureHeight / 2 : NoteTextureHeight;
    return note;
}

std::vector<GameFieldLooks::NoteFace> GameFieldLooks::LastingFaces(const Engine::Font* numerals) {
    std::vector<NoteFace> faces;
    for (NoteLook look : {NoteLook::Face, NoteLook::Doodled, NoteLook::UvGenuine, NoteLook::UvFake}) {
        faces.push_back(FaceOf(look, GameMechBehaviours::GameItems::NoteDetails::DefaultValue, {}, numerals));
    }
    return faces;
}

const Engine::Material& GameFieldLooks::NoteMaterial(NoteLook look, int value, std::string_view variant) {
    using namespace Engine;
    NoteFace note = FaceOf(look, value, variant, _numerals);
    if (auto found = _noteLooks.find(note.Key); found != _noteLooks.end()) {
        found->second.LastDeal = _deal;
        return *found->second.Material;
    }
    NoteEntry entry;
    entry.LastDeal = _deal;
    // Fill asks for these looks first, so a named variant that resolves to the same key at the
    // default value finds the kept entry instead of making one that EndDeal would drop.
    entry.Kept = value == GameMechBehaviours::GameItems::NoteDetails::DefaultValue && variant.empty();
    // The lasting looks go through the shared cache; a deal's own are drawn
    // for it and go with it.
    entry.Texture = Art::BanknoteTextureFrom(entry.Kept ? _banknotes : nullptr, note.Face, note.Width, note.Height);
    entry.Material = std::make_unique<Material>();
    entry.Material->Name = "Banknote";
    // The ultraviolet looks glow on their own; the paper is lit.
    entry.Material->Kind = note.Face.UnderUltraviolet ? Material::Shading::UnlitTexture : Material::Shading::Lit;
    // The material points at the texture without owning it. Moving the entry into the map moves
    // only the owning pointers, so this address stays good, and both objects go together when the
    // entry is erased.
    entry.Material->MainTexture = entry.Texture.get();
    return *_noteLooks.emplace(std::move(note.Key), std::move(entry)).first->second.Material;
}

void GameFieldLooks::EndDeal() {
    // An entry stamped in deal 3 is erased here at the end of deal 4 if that deal did not ask for
    // it, and its material goes too. A renderer still pointing at such a material must have been
    // given another one before this call.
    std::erase_if(_noteLooks, [this](const auto& item) { return !item.second.Kept && item.second.LastDeal != _deal; });
}

void GameFieldLooks::DressNote(Engine::GameObject& object, NoteLook look) {
    // The default look is a kept one, so EndDeal does not pull the material from under the
    // renderer.
    object.AddComponent<Engine::MeshRenderer>(
        &MeshOf(Shape::Note), &NoteMaterial(look, GameMechBehaviours::GameItems::NoteDetails::DefaultValue));
}

} // namespace Utilities
