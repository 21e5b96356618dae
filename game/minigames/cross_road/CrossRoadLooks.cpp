#include "game/minigames/cross_road/CrossRoadLooks.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cross_road/CrossRoadSuitcase.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/cross_road/ShredderCars.h"

#include <array>
#include <cassert>

namespace GameMechBehaviours::MiniGames::CrossRoad {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Color;
using Engine::Vec2;
using Engine::Vec4;
using Property = AnimationClip::Property;
using Smooth = AnimationCurve;

Vec4 V(float x, float y, float z) { return Vec4(x, y, z, 0.0f); }

std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name, rim);
}

std::unique_ptr<Engine::Material> TexturedPaint(const Engine::Texture* texture, const char* name,
                                                Engine::Material::Shading shading = Engine::Material::Shading::Lit) {
    return Engine::Material::WithTexture(texture, name, shading);
}

std::unique_ptr<Engine::Texture> Checker() {
    Engine::PixelCanvas canvas(128, 16, Color::FromHex(0xffffff));
    for (int i = 0; i < 16; ++i) {
        for (int row = 0; row < 2; ++row) {
            if ((i + row) % 2 == 0) {
                canvas.FillRect(Vec2(i * 8.0f, row * 8.0f), Vec2(i * 8.0f + 8.0f, row * 8.0f + 8.0f),
                                Color::FromHex(0x20302a));
            }
        }
    }
    return canvas.ToTexture();
}

// An upward arrow on the round button: it says "forward".
std::unique_ptr<Engine::Texture> ArrowFace() {
    Engine::PixelCanvas canvas(128, 128);
    canvas.FillCircle(Vec2(64.0f, 64.0f), 62.0f, Color::FromHex(0x2fa35f));
    canvas.StrokeCircle(Vec2(64.0f, 64.0f), 60.0f, 5.0f, Color::FromHex(0xdcf2d6));
    const std::array<Vec2, 3> head{Vec2(64.0f, 104.0f), Vec2(28.0f, 62.0f), Vec2(100.0f, 62.0f)};
    canvas.FillPolygon(head, Color::FromHex(0xffffff));
    canvas.FillRect(Vec2(50.0f, 24.0f), Vec2(78.0f, 66.0f), Color::FromHex(0xffffff));
    return canvas.ToTexture();
}

std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    return clip;
}

std::shared_ptr<AnimationClip> Rest(Property property, Vec4 value) {
    auto idle = Clip("Idle", 0.1f);
    idle->Animate("Visual", property, AnimationCurve::Constant(value));
    return idle;
}

std::shared_ptr<const AnimatorController> MakeMoneyController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = Rest(Property::LocalPosition, V(0, 0, 0));
    idle->Animate("Visual", Property::LocalScale, AnimationCurve::Constant(V(1, 1, 1)));
    controller->AddState({.Name = "Idle", .Clip = idle});
    // A hop with a squash on take-off and landing.
    auto jump = Clip(RoadMoney::JumpAnimation, RoadMoney::MoveTime);
    jump->Animate("Visual", Property::LocalPosition,
                  Smooth({{0.0f, V(0, 0, 0)}, {0.12f, V(0, 0.32f, 0)}, {0.25f, V(0, 0, 0)}},
                         AnimationCurve::Interpolation::Smooth));
    jump->Animate("Visual", Property::LocalScale,
                  Smooth({{0.0f, V(1.1f, 0.8f, 0.9f)}, {0.1f, V(0.92f, 1.1f, 1.12f)}, {0.22f, V(1.12f, 0.85f, 0.92f)},
                          {0.25f, V(1, 1, 1)}},
                         AnimationCurve::Interpolation::Smooth));
    controller->AddState({.Name = RoadMoney::JumpAnimation, .Clip = jump});
    // Cut into ribbons: flattened, narrowed and gone.
    auto dying = Clip(RoadMoney::DeathAnimation, 0.55f);
    dying->Animate("Visual", Property::LocalScale,
                   Smooth({{0.0f, V(1, 1, 1)}, {0.15f, V(1.25f, 1.4f, 0.7f)}, {0.5f, V(0.3f, 0.2f, 0.05f)}}));
    dying->Animate("Visual", Property::LocalPosition,
                   Smooth({{0.0f, V(0, 0, 0)}, {0.15f, V(0, 0.25f, 0)}, {0.5f, V(0, 0.05f, 0)}}));
    dying->Animate("Visual", Property::Active, Smooth({{0.0f, V(1, 0, 0)}, {0.5f, V(1, 0, 0)}, {0.52f, V(0, 0, 0)}},
                                                     AnimationCurve::Interpolation::Step));
    controller->AddState({.Name = RoadMoney::DeathAnimation, .Clip = dying});
    controller->SetDefaultState("Idle");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeCarController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = Rest(Property::LocalScale, V(1, 1, 1));
    controller->AddState({.Name = "Idle", .Clip = idle});
    // Chewing: the body swells and shudders.
    auto eat = Clip(ShredderCars::EatAnimation, 0.7f);
    eat->Animate("Visual", Property::LocalScale,
                 Smooth({{0.0f, V(1, 1, 1)}, {0.1f, V(1.12f, 0.88f, 1.12f)}, {0.2f, V(0.95f, 1.08f, 0.95f)},
                         {0.3f, V(1.1f, 0.9f, 1.1f)}, {0.45f, V(0.97f, 1.04f, 0.97f)}, {0.7f, V(1, 1, 1)}},
                        AnimationCurve::Interpolation::Smooth));
    controller->AddState({.Name = ShredderCars::EatAnimation, .Clip = eat});
    controller->SetDefaultState("Idle");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeSuitcaseController() {
    auto controller = std::make_shared<AnimatorController>();
    auto open = Clip("Idle", 0.1f);
    open->Animate("Visual/LidHinge", Property::LocalEulerAngles, AnimationCurve::Constant(V(105, 0, 0)));
    controller->AddState({.Name = "Idle", .Clip = open});
    // The lid snaps shut and the case bounces.
    auto close = Clip(CrossRoadSuitcase::CompleteAnimation, 0.8f);
    close->Animate("Visual/LidHinge", Property::LocalEulerAngles,
                   Smooth({{0.0f, V(105, 0, 0)}, {0.35f, V(0, 0, 0)}}, AnimationCurve::Interpolation::Smooth));
    close->Animate("Visual", Property::LocalScale,
                   Smooth({{0.3f, V(1, 1, 1)}, {0.42f, V(1.15f, 0.85f, 1.15f)}, {0.6f, V(0.95f, 1.08f, 0.95f)},
                           {0.8f, V(1, 1, 1)}},
                          AnimationCurve::Interpolation::Smooth));
    controller->AddState({.Name = CrossRoadSuitcase::CompleteAnimation, .Clip = close});
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace

CrossRoadLooks::CrossRoadLooks() = default;
CrossRoadLooks::~CrossRoadLooks() = default;

void CrossRoadLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::Box({.Size = Vec3(1.0f)}));
    _rounded = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f}));
    _note = &Keep(Primitives::Box({.Size = Vec3(0.64f, 0.03f, 0.32f)}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _sphere = &Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 16, .Rings = 10}));
    _quad = &Keep(Primitives::Quad({.Size = Vec2(1.0f)}));

    const Font* numerals = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    _textures.push_back(&Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = numerals}, 256, 128)));
    const Texture* note = _textures.back();
    _textures.push_back(&Keep(Checker()));
    const Texture* checker = _textures.back();
    _textures.push_back(&Keep(ArrowFace()));
    const Texture* arrow = _textures.back();

    // In the order of Paint.
    _materials.push_back(&Keep(LitPaint(0x3d4247, "Asphalt")));
    _materials.push_back(&Keep(LitPaint(0xb9b3a7, "Pavement")));
    _materials.push_back(&Keep(LitPaint(0xe8e3d8, "Curb")));
    _materials.push_back(&Keep(LitPaint(0x5fae4e, "Grass")));
    _materials.push_back(&Keep(LitPaint(0xf2f0e6, "Stripe")));
    _materials.push_back(&Keep(TexturedPaint(checker, "Finish")));
    _materials.push_back(&Keep(TexturedPaint(note, "Banknote")));
    _materials.push_back(&Keep(LitPaint(0xffffff, "Eye")));
    _materials.push_back(&Keep(LitPaint(0x1b1b1b, "Pupil")));
    _materials.push_back(&Keep(LitPaint(0x222428, "Tyre")));
    _materials.push_back(&Keep(LitPaint(0xd9e2e8, "Teeth", true)));
    _materials.push_back(&Keep(LitPaint(0xe0433a, "CarRed", true)));
    _materials.push_back(&Keep(LitPaint(0x3a7bd5, "CarBlue", true)));
    _materials.push_back(&Keep(LitPaint(0xf39c2b, "CarOrange", true)));
    _materials.push_back(&Keep(LitPaint(0x8e5ad6, "CarPurple", true)));
    _materials.push_back(&Keep(LitPaint(0x9a5b2c, "Leather")));
    _materials.push_back(&Keep(LitPaint(0x5e3415, "DarkLeather")));
    _materials.push_back(&Keep(LitPaint(0xf7c531, "Gold", true)));
    _materials.push_back(&Keep(TexturedPaint(arrow, "ButtonFace", Material::Shading::UnlitTexture)));
    _materials.back()->BlendMode = Material::Blend::Transparent;
    _materials.push_back(&Keep(LitPaint(0x17613a, "ButtonRim", true)));
    auto shadow = std::make_unique<Material>();
    shadow->Name = "Shadow";
    shadow->Kind = Material::Shading::UnlitColor;
    shadow->BlendMode = Material::Blend::Transparent;
    shadow->MainColor = Color{0.0f, 0.0f, 0.0f, 0.25f};
    _materials.push_back(&Keep(std::move(shadow)));
    assert(_materials.size() == static_cast<std::size_t>(Paint::Shadow) + 1);

    _moneyController = MakeMoneyController();
    _carController = MakeCarController();
    _suitcaseController = MakeSuitcaseController();
}

const Engine::Material& CrossRoadLooks::CarPaint(int i) const {
    constexpr std::array<Paint, 4> paints{Paint::CarRed, Paint::CarBlue, Paint::CarOrange, Paint::CarPurple};
    return Look(paints[static_cast<std::size_t>(((i % 4) + 4) % 4)]);
}

Engine::GameObject& CrossRoadLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh, Paint paint) const {
    object.AddComponent<Engine::MeshRenderer>(&mesh, &Look(paint));
    return object;
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
