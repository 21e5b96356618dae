/*
 * Builds the animator controllers of the maze in code. The character gets a small state graph
 * driven by a bool and a trigger, while the money, key and gate each hand a single clip to the
 * shared controller builder. Position curves hold absolute local values, so the caller passes in
 * the place where the moved part rests, and each motion starts from there.
 */
#include "game/minigames/wobble_money/WobbleMoneyClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/SceneClips.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Vec3;
using Engine::Vec4;
using Property = AnimationClip::Property;
using Utilities::SceneClips;

Vec4 Key4(const Vec3& v) { return Vec4(v.x, v.y, v.z, 0.0f); }

// Rises from `at` by `rise` over the clip's length.
void Rise(AnimationClip& clip, const char* path, const Vec3& at, float rise) {
    // The length is read from the clip, so the rise ends exactly with it. With `at` at height 0.5
    // and a rise of 0.9, the part ends at 1.4.
    clip.Animate(path, Property::LocalPosition,
                 AnimationCurve::FromTo(clip.Length, Key4(at), Key4(at + Vec3(0.0f, rise, 0.0f)),
                                        AnimationCurve::Interpolation::Smooth));
}

} // namespace

std::shared_ptr<const AnimatorController> WobbleMoneyClips::Character(const Vec3& visualAt) {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = AnimationClip::Make("Idle", 1.0f);
    idle->Loop = true;
    // Idle writes a zero rotation instead of leaving the angles alone: without it, a walk stopped
    // in mid-sway could leave the visual tilted.
    idle->Animate("Visual", Property::LocalEulerAngles, AnimationCurve::Constant(Vec4(0.0f)));
    auto walk = AnimationClip::Make("Walk", WaddleSeconds);
    walk->Loop = true;
    const float t = WaddleSeconds;
    const auto roll = [](float degrees) { return Vec4(0.0f, 0.0f, degrees, 0.0f); };
    // With 0.45 seconds the keys fall at 0, 0.1125, 0.3375 and 0.45, rolling 0, 9, -9 and 0
    // degrees. The first and last key must stay equal, or the loop would jump.
    walk->Animate("Visual", Property::LocalEulerAngles,
                  AnimationCurve({{0.0f, roll(0.0f)},
                                  {0.25f * t, roll(WaddleDegrees)},
                                  {0.75f * t, roll(-WaddleDegrees)},
                                  {t, roll(0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    auto cheer = SceneClips::Hop("Cheering", "Visual", visualAt, HopHeight, 2, CheerSeconds);
    controller->AddState({.Name = "Idle", .Clip = idle});
    controller->AddState({.Name = "Walk", .Clip = walk});
    controller->AddState({.Name = "Cheering", .Clip = cheer});
    controller->AddParameter({.Name = "Walking", .Type = AnimatorController::ParameterType::Bool});
    controller->AddParameter({.Name = "Cheering", .Type = AnimatorController::ParameterType::Trigger});
    controller->AddTransition({.To = "Cheering", .Conditions = {{.Parameter = "Cheering"}}});
    // Has no condition: the hops play to their end and then fall back to Idle. If "Walking" is
    // still on, the next transition leads on to Walk.
    controller->AddTransition({.From = "Cheering", .To = "Idle", .HasExitTime = true, .ExitTime = 1.0f});
    using Mode = AnimatorController::ConditionMode;
    controller->AddTransition({.From = "Idle", .To = "Walk", .Conditions = {{.Parameter = "Walking"}}});
    controller->AddTransition(
        {.From = "Walk", .To = "Idle", .Conditions = {{.Parameter = "Walking", .Mode = Mode::IfNot}}});
    return controller;
}

std::shared_ptr<const AnimatorController> WobbleMoneyClips::Money(const Vec3& bundleAt) {
    auto earn = AnimationClip::Make("Earn", EarnSeconds);
    Rise(*earn, "Bundle", bundleAt, EarnRise);
    // Swells to 1.15 at 0.15 seconds, then shrinks to 0.05 at 0.5 seconds.
    earn->Animate("Bundle", Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(1.0f)}, {0.3f * EarnSeconds, Vec4(1.15f)}, {EarnSeconds, Vec4(0.05f)}},
                                 AnimationCurve::Interpolation::Smooth));
    // The scale stops short of zero, so the bundle is switched off at the last key. Step keeps it
    // active until then.
    earn->Animate("Bundle", Property::Active,
                  AnimationCurve({{0.0f, Vec4(1.0f)}, {EarnSeconds, Vec4(0.0f)}}, AnimationCurve::Interpolation::Step));
    return SceneClips::Controller({{"Earn", earn}});
}

std::shared_ptr<const AnimatorController> WobbleMoneyClips::Key(const Vec3& keyAt) {
    auto collect = AnimationClip::Make("Collect", CollectSeconds);
    Rise(*collect, "Key", keyAt, CollectRise);
    // A full turn ends facing the way it began, so the key shows no jump in its heading
    // afterwards.
    collect->Animate("Key", Property::LocalEulerAngles,
                     AnimationCurve::FromTo(CollectSeconds, Vec4(0.0f), Vec4(0.0f, 360.0f, 0.0f, 0.0f)));
    return SceneClips::Controller({{"Collect", collect}});
}

// `gateAt` must be the gate's resting local position, or the gate would jump when the clip starts.
// From height 0.5 it ends at -0.6.
std::shared_ptr<const AnimatorController> WobbleMoneyClips::Gate(const Vec3& gateAt) {
    return SceneClips::Controller({{"Open", SceneClips::Move("Open", "", Property::LocalPosition, gateAt,
                                                             gateAt - Vec3(0.0f, GateSink, 0.0f), OpenSeconds)}},
                                  {});
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
