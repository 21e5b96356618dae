#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLooks.h"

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
#include "engine/scene/Scene.h"

namespace FitInTheSuitcaseMiniGame {
namespace {

using Engine::Vec3;

std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name, rim);
}

} // namespace

FitInTheSuitcaseLooks::FitInTheSuitcaseLooks() = default;
FitInTheSuitcaseLooks::~FitInTheSuitcaseLooks() = default;

void FitInTheSuitcaseLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::Box());
    _roundedBox = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _sphere = &Keep(Primitives::Sphere());
    _gem = &Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 8, .Rings = 3}));
    _ring = &Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.09f}));
    _plane = &Keep(Primitives::Plane({.Size = Vec2(24.0f, 40.0f)}));
    // In the order of Paint.
    _materials.push_back(&Keep(LitPaint(0x8a5a34, "Table")));
    _materials.push_back(&Keep(LitPaint(0x9c2f2a, "SuitcaseShell")));
    _materials.push_back(&Keep(LitPaint(0x5e1916, "SuitcaseTrim")));
    _materials.push_back(&Keep(LitPaint(0x2f5f66, "Lining")));
    _materials.push_back(&Keep(LitPaint(0x173238, "SlotShape")));
    auto ghost = std::make_unique<Material>();
    ghost->Name = "Ghost";
    ghost->Kind = Material::Shading::UnlitColor;
    ghost->BlendMode = Material::Blend::Transparent;
    ghost->MainColor = Color::FromHex(0xfff59a, 0.55f);
    _materials.push_back(&Keep(std::move(ghost)));
    _materials.push_back(&Keep(LitPaint(0xf7c531, "Gold", true)));
    _materials.push_back(&Keep(LitPaint(0x2fa35f, "NoteGreen")));
    _materials.push_back(&Keep(LitPaint(0xf4ecd8, "Band")));
    _materials.push_back(&Keep(LitPaint(0x6b3d1f, "Leather")));
    _materials.push_back(&Keep(LitPaint(0x2d6fd6, "Card", true)));
    _materials.push_back(&Keep(LitPaint(0xf29bb4, "Pink")));
    _materials.push_back(&Keep(LitPaint(0xc9d0d6, "Steel", true)));
    _materials.push_back(&Keep(LitPaint(0xfbfbf4, "Dial")));
    _materials.push_back(&Keep(LitPaint(0x2a2a2e, "Strap")));
    _materials.push_back(&Keep(LitPaint(0x8fe3ff, "Diamond", true)));
    _materials.push_back(&Keep(LitPaint(0xb7831a, "DarkGold")));

    const Font* numerals = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    _noteTexture = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = numerals}, 256, 128));
    _noteFace = &Keep(std::make_unique<Material>());
    _noteFace->Name = "Banknote";
    _noteFace->Kind = Material::Shading::Lit;
    _noteFace->MainTexture = _noteTexture;
}

void FitInTheSuitcaseLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh,
                                  const Engine::Material& material) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &material);
}

void FitInTheSuitcaseLooks::DressItem(Engine::GameObject& parent, int item, const Engine::Material* paint) const {
    auto part = [&](const Engine::Mesh& mesh, Paint own, const Vec3& position, const Vec3& scale,
                    const Vec3& euler = Vec3(0.0f)) {
        Engine::GameObject& object = parent.GetScene().CreateObject("Part", &parent);
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalScale(scale);
        object.GetTransform().SetLocalEulerAngles(euler);
        Dress(object, mesh, paint != nullptr ? *paint : Look(own));
    };
    switch (item) {
    case 0: // a gold bar
        part(*_roundedBox, Paint::Gold, Vec3(0.0f), Vec3(0.9f, 0.28f, 0.46f));
        part(*_box, Paint::DarkGold, Vec3(0.0f, 0.141f, 0.0f), Vec3(0.5f, 0.01f, 0.2f));
        break;
    case 1: { // a bundle of hundreds with its band
        part(*_box, Paint::NoteGreen, Vec3(0.0f), Vec3(0.96f, 0.22f, 0.5f));
        Engine::GameObject& face = parent.GetScene().CreateObject("Part", &parent);
        face.GetTransform().SetLocalPosition(Vec3(0.0f, 0.112f, 0.0f));
        face.GetTransform().SetLocalScale(Vec3(0.96f, 0.01f, 0.5f));
        Dress(face, *_box, paint != nullptr ? *paint : *_noteFace);
        part(*_box, Paint::Band, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.2f, 0.24f, 0.52f));
        break;
    }
    case 2: // a stack of gold coins
        for (int i = 0; i < 4; ++i) {
            part(*_cylinder, Paint::Gold, Vec3(0.03f * static_cast<float>(i % 2), -0.1f + 0.07f * static_cast<float>(i), 0.0f),
                 Vec3(0.62f, 0.065f, 0.62f));
        }
        break;
    case 3: // a leather wallet with its strap
        part(*_roundedBox, Paint::Leather, Vec3(0.0f), Vec3(0.86f, 0.2f, 0.62f));
        part(*_box, Paint::Trim, Vec3(0.28f, 0.08f, 0.0f), Vec3(0.16f, 0.06f, 0.64f));
        part(*_cylinder, Paint::Gold, Vec3(0.28f, 0.115f, 0.0f), Vec3(0.08f, 0.02f, 0.08f));
        break;
    case 4: // a diamond
        part(*_gem, Paint::Diamond, Vec3(0.0f), Vec3(0.62f, 0.42f, 0.62f), Vec3(0.0f, 22.0f, 0.0f));
        break;
    case 5: // a watch: strap, steel case and white dial
        part(*_box, Paint::Strap, Vec3(0.0f, -0.05f, 0.0f), Vec3(0.24f, 0.05f, 0.8f));
        part(*_ring, Paint::Steel, Vec3(0.0f), Vec3(0.52f, 0.6f, 0.52f));
        part(*_cylinder, Paint::Dial, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.46f, 0.06f, 0.46f));
        part(*_box, Paint::Strap, Vec3(0.0f, 0.04f, 0.05f), Vec3(0.03f, 0.01f, 0.16f));
        break;
    case 6: // a bank card with its chip
        part(*_roundedBox, Paint::Card, Vec3(0.0f), Vec3(0.86f, 0.05f, 0.55f));
        part(*_box, Paint::Gold, Vec3(-0.2f, 0.028f, 0.05f), Vec3(0.16f, 0.01f, 0.12f));
        part(*_box, Paint::Band, Vec3(0.05f, 0.028f, -0.15f), Vec3(0.6f, 0.01f, 0.05f));
        break;
    case 7: // a piggy bank
        part(*_sphere, Paint::Pink, Vec3(0.0f, 0.02f, 0.0f), Vec3(0.72f, 0.5f, 0.52f));
        part(*_cylinder, Paint::Pink, Vec3(-0.38f, 0.04f, 0.0f), Vec3(0.2f, 0.1f, 0.2f), Vec3(0.0f, 0.0f, 90.0f));
        part(*_box, Paint::Strap, Vec3(0.05f, 0.27f, 0.0f), Vec3(0.2f, 0.01f, 0.04f));
        for (int i = 0; i < 2; ++i) {
            part(*_sphere, Paint::Pink, Vec3(-0.2f, 0.2f, i == 0 ? -0.15f : 0.15f), Vec3(0.14f, 0.16f, 0.1f));
        }
        break;
    default: // a roll of notes with a gold band
        part(*_cylinder, Paint::NoteGreen, Vec3(0.0f), Vec3(0.34f, 0.92f, 0.34f), Vec3(0.0f, 0.0f, 90.0f));
        part(*_cylinder, Paint::Gold, Vec3(0.0f), Vec3(0.36f, 0.2f, 0.36f), Vec3(0.0f, 0.0f, 90.0f));
        break;
    }
}

} // namespace FitInTheSuitcaseMiniGame
