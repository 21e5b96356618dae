/*
 * Builds the animator controller that moves the vending machine in answer to named triggers. The
 * clips are made first, then wrapped in states, and last joined by transitions. A trigger and the
 * state it leads to share one string, so a rename has to reach the state list and the trigger
 * loops alike.
 */
#include "game/minigames/automat_shopping/AutomatMachineClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/SceneClips.h"

#include <string>

namespace AutomatShoppingMiniGame {

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Vec4;
using Property = AnimationClip::Property;

constexpr const char* Machine = "Automat";

// Eases the tilt about X from one angle to the other in 0.2 seconds; the order of the angles
// decides whether it leans or straightens.
std::shared_ptr<AnimationClip> Lean(const char* name, float from, float to) {
    auto clip = AnimationClip::Make(name, 0.2f);
    clip->Animate(Machine, Property::LocalEulerAngles,
                  AnimationCurve::FromTo(0.2f, Vec4(from, 0.0f, 0.0f, 0.0f), Vec4(to, 0.0f, 0.0f, 0.0f),
                                         AnimationCurve::Interpolation::Smooth));
    return clip;
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> AutomatMachineClips::Controller(const Engine::Vec3& machineAt) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    // The keys hold whole local positions, not offsets, so each height is added to the machine's
    // own place; with machineAt.y = 1 the first peak is at 1.45.
    const auto at = [&machineAt](float height) { return Vec4(machineAt.x, machineAt.y + height, machineAt.z, 0.0f); };

    auto idle = AnimationClip::Make("Idle", 1.0f);
    idle->Loop = true;

    auto hop = AnimationClip::Make("LevelCompleted", HopSeconds);
    const float t = HopSeconds;
    // With t = 0.9 the peaks fall at 0.18 s (0.45 high) and 0.585 s (0.225 high), the landings at
    // 0.405 s and 0.765 s.
    hop->Animate(Machine, Property::LocalPosition,
                 AnimationCurve({{0.0f, at(0.0f)},
                                 {0.2f * t, at(HopHeight)},
                                 {0.45f * t, at(0.0f)},
                                 {0.65f * t, at(HopHeight * 0.5f)},
                                 {0.85f * t, at(0.0f)},
                                 {t, at(0.0f)}},
                                AnimationCurve::Interpolation::Smooth));
    // Height shrinks as width grows at take-off and at the first landing (0.45 t), and the reverse
    // near the first peak.
    hop->Animate(Machine, Property::LocalScale,
                 AnimationCurve({{0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                 {0.1f * t, Vec4(1.06f, 0.92f, 1.06f, 0.0f)},
                                 {0.25f * t, Vec4(0.96f, 1.05f, 0.96f, 0.0f)},
                                 {0.45f * t, Vec4(1.05f, 0.94f, 1.05f, 0.0f)},
                                 {0.6f * t, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                 {t, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}},
                                AnimationCurve::Interpolation::Smooth));

    // The hop can begin while the machine still leans at -4 degrees after MoneyRaised; this curve
    // holds it upright throughout.
    hop->Animate(Machine, Property::LocalEulerAngles, AnimationCurve::Constant(Vec4(0.0f)));

    // It shakes its head, each turn smaller.
    auto shake = Utilities::SceneClips::Shake("LevelFailed", Machine, Property::LocalEulerAngles, Engine::Vec3(0.0f),
                                              Engine::Vec3(0.0f, ShakeDegrees, 0.0f), 6, ShakeSeconds);

    controller->AddState({.Name = "Idle", .Clip = idle});
    controller->AddState({.Name = "MoneyRaised", .Clip = Lean("MoneyRaised", 0.0f, -LeanDegrees)});
    controller->AddState({.Name = "MoneyReleased", .Clip = Lean("MoneyReleased", -LeanDegrees, 0.0f)});
    controller->AddState({.Name = "LevelCompleted", .Clip = hop});
    controller->AddState({.Name = "LevelFailed", .Clip = shake});
    // The level's end is shown to its end: a note let go at that moment
    // does not interrupt it.
    for (const char* trigger : {"LevelCompleted", "LevelFailed"}) {
        controller->AddParameter({.Name = trigger, .Type = Engine::AnimatorController::ParameterType::Trigger});
        controller->AddTransition({.To = trigger, .Conditions = {{.Parameter = trigger}}});
    }
    for (const char* trigger : {"MoneyRaised", "MoneyReleased"}) {
        controller->AddParameter({.Name = trigger, .Type = Engine::AnimatorController::ParameterType::Trigger});
        // The level's end states are left out here, so no money trigger leads away from them; each
        // money state also has a transition to itself.
        for (const char* from : {"Idle", "MoneyRaised", "MoneyReleased"}) {
            controller->AddTransition({.From = from, .To = trigger, .Conditions = {{.Parameter = trigger}}});
        }
    }
    return controller;
}

} // namespace AutomatShoppingMiniGame
