/*
 * Builds the animator controllers for the notes, the piles and their container in code. Each goes
 * through one helper that pairs a resting state with a single triggered clip, so the trigger names
 * here must match those set by the game code.
 */
#include "game/minigames/money_sorting/MoneySortingClips.h"

#include "engine/animation/AnimatorController.h"

namespace SortingMoneyMiniGame {

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Vec4;

// A controller resting in an empty state until its one trigger plays the clip.
std::shared_ptr<const AnimatorController> OneTrigger(const char* trigger, std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = "Rest", .Clip = AnimationClip::Make("Rest", 1.0f)});
    // One string names the state, the parameter and the condition, so they cannot drift apart.
    controller->AddState({.Name = trigger, .Clip = std::move(clip)});
    controller->AddParameter({.Name = trigger, .Type = AnimatorController::ParameterType::Trigger});
    controller->AddTransition({.To = trigger, .Conditions = {{.Parameter = trigger}}});
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> MoneySortingClips::Note() {
    // No curve is added, so the state exists to answer its trigger and moves nothing.
    auto idle = AnimationClip::Make("Idle", 1.0f);
    idle->Loop = true;
    return OneTrigger("Idle", std::move(idle));
}

std::shared_ptr<const AnimatorController> MoneySortingClips::Pile() {
    // Key times are fractions of the length, so changing AddMoneySeconds stretches the whole
    // bounce evenly. The scale starts and ends at 1, which leaves the pile undistorted.
    const float t = AddMoneySeconds;
    auto clip = AnimationClip::Make("AddMoney", t);
    clip->Animate("Notes", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                  {0.3f * t, Vec4(1.06f, AddMoneySquash, 1.06f, 0.0f)},
                                  {0.65f * t, Vec4(0.98f, 1.12f, 0.98f, 0.0f)},
                                  {t, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    return OneTrigger("AddMoney", std::move(clip));
}

// Swells twice, peaking at a quarter and three quarters of the length and returning to normal size
// at the half and the end. The manager sets this trigger when the deck runs out.
std::shared_ptr<const AnimatorController> MoneySortingClips::Container() {
    const float t = CompletedSeconds;
    const Vec4 one(1.0f, 1.0f, 1.0f, 0.0f);
    const Vec4 big(CompletedSwell, CompletedSwell, CompletedSwell, 0.0f);
    auto clip = AnimationClip::Make("LevelCompleted", t);
    clip->Animate("", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, one}, {0.25f * t, big}, {0.5f * t, one}, {0.75f * t, big}, {t, one}},
                                 AnimationCurve::Interpolation::Smooth));
    return OneTrigger("LevelCompleted", std::move(clip));
}

} // namespace SortingMoneyMiniGame
