/*
 * Builds the game field's animation clips in code and hands them out as animator controllers. The
 * shredder and feedback clips start from a ready-made shake or pop and get further curves here;
 * the money stack's clips come from PileClips, and the banknote's is a single move. Each
 * controller is made on its first request and shared from then on, so clips name the child objects
 * they drive by path.
 */
#include "game/minigames/framework/GameFieldClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/framework/SceneClips.h"

#include <string>

namespace Utilities {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Vec3;
using Engine::Vec4;
using Property = AnimationClip::Property;

std::shared_ptr<AnimationClip> ShredClip() {
    const float t = GameFieldClips::ShredSeconds;
    // The body shudders while it runs...
    auto clip = SceneClips::Shake("MoneyShredStart", "Body", Property::LocalPosition, Vec3(0.0f, -0.3f, 0.0f),
                                  Vec3(0.035f, 0.01f, 0.0f), 24, t);
    // ...its rollers spin up, run and stop...
    const float turn = 360.0f * GameFieldClips::RollerTurns;
    // Six turns make 2160 degrees; the front roller goes to +2160 and the back one to -2160, so
    // they turn against each other. Over 1.5 seconds, 108 degrees are done by 0.225 s and 2052 by
    // 1.275 s. With a whole number of turns the last key shows the same pose as the first.
    for (const char* roller : {"Rollers/RollerFront", "Rollers/RollerBack"}) {
        const float direction = std::string(roller).ends_with("Front") ? 1.0f : -1.0f;
        clip->Animate(roller, Property::LocalEulerAngles,
                      AnimationCurve({{0.0f, Vec4(0.0f)},
                                      {0.15f * t, Vec4(direction * turn * 0.05f, 0.0f, 0.0f, 0.0f)},
                                      {0.85f * t, Vec4(direction * turn * 0.95f, 0.0f, 0.0f, 0.0f)},
                                      {t, Vec4(direction * turn, 0.0f, 0.0f, 0.0f)}}));
    }
    // ...and strips of paper spill from its front.
    clip->Animate("Shreds", Property::Active,
                  AnimationCurve({{0.0f, Vec4(0.0f)}, {0.2f * t, Vec4(1.0f)}, {0.98f * t, Vec4(1.0f)}, {t, Vec4(0.0f)}},
                                 AnimationCurve::Interpolation::Step));
    // The first key sits at 0.3 s, when the step curve above shows the strips, so they appear
    // short and then grow along z alone, to full length at 0.9 s.
    clip->Animate("Shreds", Property::LocalScale,
                  AnimationCurve({{0.2f * t, Vec4(1.0f, 1.0f, 0.1f, 0.0f)},
                                  {0.6f * t, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                  {t, Vec4(1.0f, 1.0f, 1.3f, 0.0f)}}));
    return clip;
}

// The light shows for a moment with a pop.
std::shared_ptr<AnimationClip> Light(const char* trigger, const char* light) {
    const float t = GameFieldClips::FeedbackSeconds;
    auto clip = SceneClips::Pop(trigger, light, Vec3(1.0f), 1.3f, 1, t);
    // The step curve holds the light on until the last key at 0.7 s, where the clip itself puts it
    // out.
    clip->Animate(light, Property::Active,
                  AnimationCurve({{0.0f, Vec4(1.0f)}, {0.98f * t, Vec4(1.0f)}, {t, Vec4(0.0f)}},
                                 AnimationCurve::Interpolation::Step));
    return clip;
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::Shredder() {
    static const auto controller = SceneClips::Controller({{"MoneyShredStart", ShredClip()}});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::MoneyStack() {
    static const auto controller = SceneClips::Controller({{"AddMoney", PileClips::AddMoney()},
                                                           {"LevelCompleted", PileClips::LevelCompleted()},
                                                           {"LevelStart", PileClips::Still("LevelStart")}});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::Feedback() {
    static const auto controller =
        SceneClips::Controller({{"Correct", Light("Correct", "CorrectLight")}, {"Wrong", Light("Wrong", "WrongLight")}});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::Banknote() {
    // Only the mesh child moves, from 0.25 up to zero in its parent's space, so the clip leaves
    // the note's own position alone.
    static const auto controller = SceneClips::Controller({{"Idle", SceneClips::Move("Idle", "MeshContainer", Property::LocalPosition,
                                                                                     Vec3(0.0f, DealDrop, 0.0f), Vec3(0.0f),
                                                                                     DealSeconds)}});
    return controller;
}

} // namespace Utilities
