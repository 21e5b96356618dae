#include "game/minigames/money_cup/MoneyCupLooks.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/minigames/money_cup/Level.h"
#include "game/minigames/money_cup/MoneyCupLevels.h"
#include "game/minigames/money_cup/Suitcase.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace GameMechBehaviours::MiniGames::MoneyCup {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Color;
using Engine::Keyframe;
using Engine::Vec4;
using Property = AnimationClip::Property;
using Interpolation = AnimationCurve::Interpolation;

// One packing for all animated properties: angles, positions and scales use x, y and z, while
// Active uses x alone, 1 for shown and 0 for hidden.
Vec4 V(float x, float y, float z) { return Vec4(x, y, z, 0.0f); }

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    clip->Loop = loop;
    return clip;
}

// Each of the four states sets the body's angle, the lid's angle and whether the cash shows. A
// state that left one out could inherit it from the state before, such as a lid still open after
// Success.
std::shared_ptr<const AnimatorController> MakeSuitcaseController() {
    auto controller = std::make_shared<AnimatorController>();
    const float open = MoneyCupLooks::LidOpen;
    auto idle = Clip("Idle", 0.1f);
    idle->Animate("Visual", Property::LocalEulerAngles, AnimationCurve::Constant(V(0, 0, 0)));
    idle->Animate("Visual/LidHinge", Property::LocalEulerAngles, AnimationCurve::Constant(V(0, 0, 0)));
    idle->Animate("Visual/Cash", Property::Active, AnimationCurve::Constant(V(0, 0, 0)));
    controller->AddState({.Name = "Idle", .Clip = idle});
    // "Pick me": a nervous little rock from side to side.
    auto shaking = Clip("Shaking", 0.8f, true);
    // Starts and ends upright, so the loop repeats without a jump.
    shaking->Animate("Visual", Property::LocalEulerAngles,
                     AnimationCurve({{0.0f, V(0, 0, 0)}, {0.2f, V(0, 0, 3.5f)}, {0.6f, V(0, 0, -3.5f)}, {0.8f, V(0, 0, 0)}},
                                    Interpolation::Smooth));
    shaking->Animate("Visual/LidHinge", Property::LocalEulerAngles, AnimationCurve::Constant(V(0, 0, 0)));
    shaking->Animate("Visual/Cash", Property::Active, AnimationCurve::Constant(V(0, 0, 0)));
    controller->AddState({.Name = "Shaking", .Clip = shaking});
    // The lid flies open and the money jumps out.
    auto success = Clip("Success", 0.9f);
    success->Animate("Visual", Property::LocalEulerAngles, AnimationCurve::Constant(V(0, 0, 0)));
    success->Animate("Visual/LidHinge", Property::LocalEulerAngles,
                     AnimationCurve({{0.0f, V(0, 0, 0)}, {0.3f, V(open, 0, 0)}}, Interpolation::Smooth));
    success->Animate("Visual/Cash", Property::Active, AnimationCurve::Constant(V(1, 0, 0)));
    // The cash starts to rise at 0.1 s, while the lid is still opening, peaks at 0.5 s and then
    // sinks and shrinks a little. The other states hide the cash, so they need not reset its
    // position or scale.
    success->Animate("Visual/Cash", Property::LocalPosition,
                     AnimationCurve({{0.1f, V(0, 0.4f, 0)}, {0.5f, V(0, 1.0f, -0.1f)}, {0.9f, V(0, 0.9f, -0.1f)}},
                                    Interpolation::Smooth));
    success->Animate("Visual/Cash", Property::LocalScale,
                     AnimationCurve({{0.1f, V(0.6f, 0.6f, 0.6f)}, {0.5f, V(1.5f, 1.5f, 1.5f)}, {0.9f, V(1.3f, 1.3f, 1.3f)}},
                                    Interpolation::Smooth));
    controller->AddState({.Name = "Success", .Clip = success});
    // The lid opens on nothing and the case shrugs.
    auto empty = Clip("Empty", 0.9f);
    empty->Animate("Visual/LidHinge", Property::LocalEulerAngles,
                   AnimationCurve({{0.0f, V(0, 0, 0)}, {0.3f, V(open, 0, 0)}}, Interpolation::Smooth));
    empty->Animate("Visual/Cash", Property::Active, AnimationCurve::Constant(V(0, 0, 0)));
    // The body stays still until 0.3 s, when the lid is fully open, so the player sees the empty
    // inside before the case turns from side to side.
    empty->Animate("Visual", Property::LocalEulerAngles,
                   AnimationCurve({{0.3f, V(0, 0, 0)}, {0.45f, V(0, 12, 0)}, {0.6f, V(0, -12, 0)}, {0.75f, V(0, 8, 0)},
                                   {0.9f, V(0, 0, 0)}},
                                  Interpolation::Smooth));
    controller->AddState({.Name = "Empty", .Clip = empty});
    // Each trigger's text is also the name of the state it leads to, so the Suitcase constants
    // must match the state names above exactly.
    for (const char* trigger : {Suitcase::IdleTrigger, Suitcase::ShakingTrigger, Suitcase::SuccessTrigger,
                                Suitcase::EmptyTrigger}) {
        controller->AddParameter({.Name = trigger, .Type = AnimatorController::ParameterType::Trigger});
        controller->AddTransition({.From = "", .To = trigger, .Conditions = {{.Parameter = trigger}}});
    }
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace

// Centres the row on x = 0. Three places stand at -1, 0 and 1 times Spacing, four at -1.5, -0.5,
// 0.5 and 1.5 times Spacing.
float MoneyCupLooks::PlaceX(int place, int count) {
    return (static_cast<float>(place) - 0.5f * static_cast<float>(count - 1)) * Spacing;
}

void MoneyCupLooks::Fill() {
    using namespace Engine;
    // The box and the rounded box are one unit in size, so an object's scale is its size. The note
    // is 0.6 by 0.3 seen from above, the same two to one as its 256 by 128 texture.
    Shapes.Set(Shape::Box, Keep(Primitives::Box({.Size = Vec3(1.0f)})));
    Shapes.Set(Shape::Rounded, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.1f})));
    Shapes.Set(Shape::Note, Keep(Primitives::Box({.Size = Vec3(0.6f, 0.12f, 0.3f)})));
    // Stays null when there is no render system, and the banknote is then requested without a
    // font.
    const Font* numerals = nullptr;
    if (auto* render = Ctx().GetSystem<RenderSystem>()) {
        numerals = &render->Fonts().Get(FontLibrary::Style::Bold);
    }
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = numerals}, 256, 128));

    Looks.Set(Look::Felt, Lit(0x1f7a4d, "Felt"));
    Looks.Set(Look::Wood, Lit(0x7a4421, "Wood", true));
    Looks.Set(Look::Wall, Lit(0x3b2a4d, "Wall"));
    Looks.Set(Look::Leather, Lit(0xb5652b, "Leather"));
    Looks.Set(Look::DarkLeather, Lit(0x5e3415, "DarkLeather"));
    Looks.Set(Look::Inside, Lit(0x2a1a10, "Inside"));
    Looks.Set(Look::Gold, Lit(0xf7c531, "Gold", true));
    Looks.Set(Look::Cash, Textured(note, "Cash", Material::Shading::Lit));
    Looks.Set(Look::Shadow, SeeThrough(Color{0.0f, 0.0f, 0.0f, 0.3f}, "Shadow"));

    _suitcaseController = MakeSuitcaseController();
}

// Expects a level that keeps ParseLevel's rules, since its places index the vectors below
// directly. The animKey passed here must be the text the Level later fires, or the shuffle does
// not start.
std::shared_ptr<const AnimatorController> MoneyCupLooks::LevelController(const MoneyCupLevel& level,
                                                                         const char* animKey) {
    const int count = level.Suitcases;
    const float dropX = PlaceX(level.Money, count);
    const std::string moneyLid = fmt::format("Rig/Case{}/Visual/LidHinge", level.Money);

    auto controller = std::make_shared<AnimatorController>();
    // Before the shuffle: every stand-in on its place, the money hovering
    // over its open suitcase.
    auto idle = Clip("Idle", 0.1f);
    for (int i = 0; i < count; ++i) {
        idle->Animate(fmt::format("Rig/Case{}", i), Property::LocalPosition,
                      AnimationCurve::Constant(V(PlaceX(i, count), 0, 0)));
    }
    idle->Animate(moneyLid, Property::LocalEulerAngles, AnimationCurve::Constant(V(LidOpen, 0, 0)));
    idle->Animate("Rig/Money", Property::LocalPosition, AnimationCurve::Constant(V(dropX, MoneyDropHeight, 0)));
    idle->Animate("Rig/Money", Property::Active, AnimationCurve::Constant(V(1, 0, 0)));
    controller->AddState({.Name = "Idle", .Clip = idle});

    const float length = MoneyCupLevels::ShuffleTime(level);
    auto shuffle = Clip("Shuffle", length);
    // The intro runs in order: the money lands at 0.45 s, is hidden at 0.47 s, and the lid closes
    // from 0.45 to 0.8 s. That leaves 0.4 s of rest before the first swap at IntroTime, 1.2 s.
    shuffle->Animate("Rig/Money", Property::LocalPosition,
                     AnimationCurve({{0.0f, V(dropX, MoneyDropHeight, 0)}, {0.45f, V(dropX, 0.3f, 0)}},
                                    Interpolation::Smooth));
    shuffle->Animate("Rig/Money", Property::Active,
                     AnimationCurve({{0.0f, V(1, 0, 0)}, {0.47f, V(0, 0, 0)}}, Interpolation::Step));
    shuffle->Animate(moneyLid, Property::LocalEulerAngles,
                     AnimationCurve({{0.45f, V(LidOpen, 0, 0)}, {0.8f, V(0, 0, 0)}}, Interpolation::Smooth));
    // Which stand-in stands on each place, swap after swap; every stand-in
    // gets keys at every swap so the ones that wait hold still.
    std::vector<int> onPlace(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        onPlace[static_cast<std::size_t>(i)] = i;
    }
    std::vector<std::vector<Keyframe>> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        keys[static_cast<std::size_t>(i)].push_back({0.0f, V(PlaceX(i, count), 0, 0)});
    }
    constexpr int Samples = 8;
    for (std::size_t k = 0; k < level.Swaps.size(); ++k) {
        // With swaps of 0.8 s they start at 1.2, 2.0 and 2.8 s, and the third ends at 3.6 s, the
        // length of the clip.
        const float t0 = MoneyCupLevels::IntroTime + level.SwapTime * static_cast<float>(k);
        const auto [a, b] = level.Swaps[k];
        const int caseA = onPlace[static_cast<std::size_t>(a)];
        const int caseB = onPlace[static_cast<std::size_t>(b)];
        for (int i = 0; i < count; ++i) {
            if (i == caseA || i == caseB) {
                continue;
            }
            const float x = keys[static_cast<std::size_t>(i)].back().Value.x;
            keys[static_cast<std::size_t>(i)].push_back({t0, V(x, 0, 0)});
            keys[static_cast<std::size_t>(i)].push_back({t0 + level.SwapTime, V(x, 0, 0)});
        }
        const float xa = PlaceX(a, count);
        const float xb = PlaceX(b, count);
        // Nine keys trace each path, 0.1 s apart for a swap of 0.8 s. The easing starts and ends
        // slowly: a quarter of the way through the time, a suitcase has covered about 0.16 of the
        // distance.
        for (int s = 0; s <= Samples; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(Samples);
            const float eased = u * u * (3.0f - 2.0f * u);
            // Rises from 0 to SwingDepth halfway and back to 0. The two suitcases take opposite
            // signs in z, so they pass around each other instead of through each other where their
            // x values meet.
            const float swing = SwingDepth * std::sin(std::numbers::pi_v<float> * u);
            const float t = t0 + level.SwapTime * u;
            keys[static_cast<std::size_t>(caseA)].push_back({t, V(xa + (xb - xa) * eased, 0, -swing)});
            keys[static_cast<std::size_t>(caseB)].push_back({t, V(xb + (xa - xb) * eased, 0, swing)});
        }
        onPlace[static_cast<std::size_t>(a)] = caseB;
        onPlace[static_cast<std::size_t>(b)] = caseA;
    }
    for (int i = 0; i < count; ++i) {
        // The keys are moved into the curve, so they cannot be read again after this loop.
        shuffle->Animate(fmt::format("Rig/Case{}", i), Property::LocalPosition,
                         AnimationCurve(std::move(keys[static_cast<std::size_t>(i)])));
    }
    controller->AddState({.Name = "Shuffle", .Clip = shuffle});

    controller->AddParameter({.Name = animKey, .Type = AnimatorController::ParameterType::Trigger});
    controller->AddParameter({.Name = Level::SetIdleTrigger, .Type = AnimatorController::ParameterType::Trigger});
    // The shuffle starts only out of Idle, so firing animKey during a shuffle does not restart it
    // by this transition.
    controller->AddTransition({.From = "Idle", .To = "Shuffle", .Conditions = {{.Parameter = animKey}}});
    controller->AddTransition({.From = "", .To = "Idle", .Conditions = {{.Parameter = Level::SetIdleTrigger}}});
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
