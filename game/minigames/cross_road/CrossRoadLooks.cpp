/*
 * Draws the textures, meshes, materials and keyframe clips of the road in code, with no asset
 * files behind them. Fill makes them in dependency order: meshes, then textures, then the
 * materials that point at those textures, then one animator controller for each kind of actor. The
 * clips find their targets by child path, such as "Visual" or "Visual/LidHinge", so an object that
 * gets a controller needs children with those names. State names come from the constants of the
 * components that use the controllers, which keeps both sides in step.
 */
#include "game/minigames/cross_road/CrossRoadLooks.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/minigames/cross_road/CrossRoadSuitcase.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/cross_road/ShredderCars.h"

#include <array>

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

// Every curve key is a Vec4 whatever the property, so w is left at zero here; an on/off property
// such as Active carries its value in x alone.
Vec4 V(float x, float y, float z) { return Vec4(x, y, z, 0.0f); }

// The canvas is 16 by 2 squares of 8 pixels. It starts white, so only the dark squares are
// painted: those where column plus row is even, such as (0,0) and (1,1), while (1,0) stays white.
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
    // The base of the head lies at y = 62 and the shaft runs up to y = 66, so the two overlap by 4
    // pixels and no seam shows between them.
    const std::array<Vec2, 3> head{Vec2(64.0f, 104.0f), Vec2(28.0f, 62.0f), Vec2(100.0f, 62.0f)};
    canvas.FillPolygon(head, Color::FromHex(0xffffff));
    canvas.FillRect(Vec2(50.0f, 24.0f), Vec2(78.0f, 66.0f), Color::FromHex(0xffffff));
    return canvas.ToTexture();
}

// The length is set apart from the keys: a clip may run on past its last key, as the death clip
// does with 0.55 against a last key at 0.52.
std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    return clip;
}

// A resting clip still writes its value. Each state that bends a property therefore needs an Idle
// that keys the same property, or nothing in Idle would define its resting value.
std::shared_ptr<AnimationClip> Rest(Property property, Vec4 value) {
    auto idle = Clip("Idle", 0.1f);
    idle->Animate("Visual", property, AnimationCurve::Constant(value));
    return idle;
}

std::shared_ptr<const AnimatorController> MakeMoneyController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = Rest(Property::LocalPosition, V(0, 0, 0));
    // The hop changes both position and scale, so this Idle holds both.
    idle->Animate("Visual", Property::LocalScale, AnimationCurve::Constant(V(1, 1, 1)));
    controller->AddState({.Name = "Idle", .Clip = idle});
    // A hop with a squash on take-off and landing.
    auto jump = Clip(RoadMoney::JumpAnimation, RoadMoney::MoveTime);
    // Only the Visual child rises, to 0.32 at its peak; the root with its collider stays at road
    // height, so a hopping banknote can still be caught. The key times are literals ending at
    // 0.25, while the clip length comes from MoveTime, so a change to that constant does not
    // stretch the hop.
    jump->Animate("Visual", Property::LocalPosition,
                  Smooth({{0.0f, V(0, 0, 0)}, {0.12f, V(0, 0.32f, 0)}, {0.25f, V(0, 0, 0)}},
                         AnimationCurve::Interpolation::Smooth));
    // The last key returns to full size at the same moment as the landing, so the change back to
    // Idle makes no visible jump.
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
    // Step interpolation holds 1 until the key at 0.52 switches the visual off. That is just after
    // the shrinking ends at 0.5 and still inside the 0.55 clip, so the key is reached.
    dying->Animate("Visual", Property::Active, Smooth({{0.0f, V(1, 0, 0)}, {0.5f, V(1, 0, 0)}, {0.52f, V(0, 0, 0)}},
                                                     AnimationCurve::Interpolation::Step));
    controller->AddState({.Name = RoadMoney::DeathAnimation, .Clip = dying});
    controller->SetDefaultState("Idle");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeCarController() {
    auto controller = std::make_shared<AnimatorController>();
    // Scale is the one property the eating clip changes, so it is the one held here.
    auto idle = Rest(Property::LocalScale, V(1, 1, 1));
    controller->AddState({.Name = "Idle", .Clip = idle});
    // Chewing: the body swells and shudders.
    auto eat = Clip(ShredderCars::EatAnimation, 0.7f);
    // Height moves against width and depth, 0.88 against 1.12 at the first bite, which reads as
    // squashing rather than growing. The swings fade and end at 1 to meet Idle.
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
    // The suitcase rests open: 105 degrees is the same angle the hinge is built with, so the lid
    // does not jump when the animator takes over.
    open->Animate("Visual/LidHinge", Property::LocalEulerAngles, AnimationCurve::Constant(V(105, 0, 0)));
    controller->AddState({.Name = "Idle", .Clip = open});
    // The lid snaps shut and the case bounces.
    auto close = Clip(CrossRoadSuitcase::CompleteAnimation, 0.8f);
    close->Animate("Visual/LidHinge", Property::LocalEulerAngles,
                   Smooth({{0.0f, V(105, 0, 0)}, {0.35f, V(0, 0, 0)}}, AnimationCurve::Interpolation::Smooth));
    // The bounce starts at 0.3, slightly before the lid lands at 0.35, and is at its flattest at
    // 0.42, so the case seems to give way under the slam.
    close->Animate("Visual", Property::LocalScale,
                   Smooth({{0.3f, V(1, 1, 1)}, {0.42f, V(1.15f, 0.85f, 1.15f)}, {0.6f, V(0.95f, 1.08f, 0.95f)},
                           {0.8f, V(1, 1, 1)}},
                          AnimationCurve::Interpolation::Smooth));
    controller->AddState({.Name = CrossRoadSuitcase::CompleteAnimation, .Clip = close});
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace

void CrossRoadLooks::Fill() {
    using namespace Engine;
    // Most shapes measure one unit along each side, so the scale given to a part is also its size:
    // a scale of (1.5, 0.44, 0.8) makes a box of exactly that size.
    Shapes.Set(Shape::Box, Keep(Primitives::Box({.Size = Vec3(1.0f)})));
    Shapes.Set(Shape::Rounded, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.12f})));
    // The banknote is the exception, built at its real size and used unscaled. Its 0.64 by 0.32
    // face has the same 2:1 ratio as the 256 by 128 texture, so the print is not stretched.
    Shapes.Set(Shape::Note, Keep(Primitives::Box({.Size = Vec3(0.64f, 0.03f, 0.32f)})));
    Shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    Shapes.Set(Shape::Sphere, Keep(Primitives::Sphere({.Radius = 0.5f, .Segments = 16, .Rings = 10})));
    Shapes.Set(Shape::Quad, Keep(Primitives::Quad({.Size = Vec2(1.0f)})));

    // Stays null when the context has no render system; the banknote is then drawn without a font
    // being handed over.
    const Font* numerals = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    // Keep returns a reference to the stored texture, and the materials below hold its address, so
    // the textures have to be stored first.
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = numerals}, 256, 128));
    const Texture* checker = &Keep(Checker());
    const Texture* arrow = &Keep(ArrowFace());

    Looks.Set(Look::Asphalt, Lit(0x3d4247, "Asphalt"));
    Looks.Set(Look::Pavement, Lit(0xb9b3a7, "Pavement"));
    Looks.Set(Look::Curb, Lit(0xe8e3d8, "Curb"));
    Looks.Set(Look::Grass, Lit(0x5fae4e, "Grass"));
    Looks.Set(Look::Stripe, Lit(0xf2f0e6, "Stripe"));
    Looks.Set(Look::Finish, Textured(checker, "Finish", Material::Shading::Lit));
    Looks.Set(Look::NoteFace, Textured(note, "Banknote", Material::Shading::Lit));
    Looks.Set(Look::Eye, Lit(0xffffff, "Eye"));
    Looks.Set(Look::Pupil, Lit(0x1b1b1b, "Pupil"));
    Looks.Set(Look::Tyre, Lit(0x222428, "Tyre"));
    Looks.Set(Look::Teeth, Lit(0xd9e2e8, "Teeth", true));
    Looks.Set(Look::CarRed, Lit(0xe0433a, "CarRed", true));
    Looks.Set(Look::CarBlue, Lit(0x3a7bd5, "CarBlue", true));
    Looks.Set(Look::CarOrange, Lit(0xf39c2b, "CarOrange", true));
    Looks.Set(Look::CarPurple, Lit(0x8e5ad6, "CarPurple", true));
    Looks.Set(Look::Leather, Lit(0x9a5b2c, "Leather"));
    Looks.Set(Look::DarkLeather, Lit(0x5e3415, "DarkLeather"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "Gold", true));
    // Unlit, so the arrow keeps its drawn colours whatever the scene light does, and blended, so
    // the area around the disc can be see-through.
    Looks.Set(Look::Button,
              Textured(arrow, "ButtonFace", Material::Shading::UnlitTexture, Material::Blend::Transparent));
    Looks.Set(Look::ButtonRim, Lit(0x17613a, "ButtonRim", true));
    Looks.Set(Look::Shadow, SeeThrough(Color{0.0f, 0.0f, 0.0f, 0.25f}, "Shadow"));

    // The controller getters return null until this point has been reached.
    _moneyController = MakeMoneyController();
    _carController = MakeCarController();
    _suitcaseController = MakeSuitcaseController();
}

const Engine::Material& CrossRoadLooks::CarPaint(int i) const {
    constexpr std::array<Look, 4> paints{Look::CarRed, Look::CarBlue, Look::CarOrange, Look::CarPurple};
    // The double remainder keeps the index in 0..3 for negative numbers too: 5 gives 1, blue, and
    // -1 gives -1 + 4 = 3, purple. The literal 4 has to match the number of paints.
    return MaterialOf(paints[static_cast<std::size_t>(((i % 4) + 4) % 4)]);
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
