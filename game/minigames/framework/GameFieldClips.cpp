#include "game/minigames/framework/GameFieldClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/PileClips.h"

#include <cmath>
#include <string>
#include <vector>

namespace Utilities {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Vec4;
using Property = AnimationClip::Property;

constexpr Vec4 One(1.0f, 1.0f, 1.0f, 0.0f);

std::shared_ptr<AnimationClip> ShredClip() {
    const float t = GameFieldClips::ShredSeconds;
    auto clip = AnimationClip::Make("MoneyShredStart", t);
    // The rollers spin up, run and stop.
    const float turn = 360.0f * GameFieldClips::RollerTurns;
    for (const char* roller : {"Rollers/RollerFront", "Rollers/RollerBack"}) {
        const float direction = std::string(roller).ends_with("Front") ? 1.0f : -1.0f;
        clip->Animate(roller, Property::LocalEulerAngles,
                      AnimationCurve({{0.0f, Vec4(0.0f)},
                                      {0.15f * t, Vec4(direction * turn * 0.05f, 0.0f, 0.0f, 0.0f)},
                                      {0.85f * t, Vec4(direction * turn * 0.95f, 0.0f, 0.0f, 0.0f)},
                                      {t, Vec4(direction * turn, 0.0f, 0.0f, 0.0f)}}));
    }
    // The body shudders while it runs.
    std::vector<Keyframe> shudder;
    constexpr int Beats = 24;
    for (int i = 0; i <= Beats; ++i) {
        const float side = i == 0 || i == Beats ? 0.0f : (i % 2 == 0 ? 1.0f : -1.0f);
        shudder.push_back({t * static_cast<float>(i) / Beats, Vec4(side * 0.035f, -0.3f + std::abs(side) * 0.015f, 0.0f, 0.0f)});
    }
    clip->Animate("Body", Property::LocalPosition, AnimationCurve(std::move(shudder)));
    // Strips of paper spill from the front and drop away.
    clip->Animate("Shreds", Property::Active,
                  AnimationCurve({{0.0f, Vec4(0.0f)}, {0.2f * t, Vec4(1.0f)}, {0.98f * t, Vec4(1.0f)}, {t, Vec4(0.0f)}},
                                 AnimationCurve::Interpolation::Step));
    clip->Animate("Shreds", Property::LocalScale,
                  AnimationCurve({{0.2f * t, Vec4(1.0f, 1.0f, 0.1f, 0.0f)}, {0.6f * t, One}, {t, Vec4(1.0f, 1.0f, 1.3f, 0.0f)}}));
    return clip;
}

std::shared_ptr<AnimationClip> Light(const char* trigger, const char* light) {
    const float t = GameFieldClips::FeedbackSeconds;
    auto clip = AnimationClip::Make(trigger, t);
    clip->Animate(light, Property::Active,
                  AnimationCurve({{0.0f, Vec4(1.0f)}, {0.98f * t, Vec4(1.0f)}, {t, Vec4(0.0f)}},
                                 AnimationCurve::Interpolation::Step));
    clip->Animate(light, Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(0.4f, 0.4f, 0.4f, 0.0f)}, {0.25f * t, Vec4(1.3f, 1.3f, 1.3f, 0.0f)},
                                  {0.5f * t, One}, {t, One}},
                                 AnimationCurve::Interpolation::Smooth));
    return clip;
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::Shredder() {
    static const auto controller = PileClips::Controller({{"MoneyShredStart", ShredClip()}});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::MoneyStack() {
    static const auto controller = PileClips::Controller({{"AddMoney", PileClips::AddMoney()},
                                                          {"LevelCompleted", PileClips::LevelCompleted()},
                                                          {"LevelStart", PileClips::Still("LevelStart")}});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::Feedback() {
    static const auto controller =
        PileClips::Controller({{"Correct", Light("Correct", "CorrectLight")}, {"Wrong", Light("Wrong", "WrongLight")}});
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> GameFieldClips::Banknote() {
    static const auto controller = [] {
        auto deal = AnimationClip::Make("Idle", DealSeconds);
        deal->Animate("MeshContainer", Property::LocalPosition,
                      AnimationCurve::FromTo(DealSeconds, Vec4(0.0f, DealDrop, 0.0f, 0.0f), Vec4(0.0f),
                                             AnimationCurve::Interpolation::Smooth));
        return PileClips::Controller({{"Idle", std::move(deal)}});
    }();
    return controller;
}

} // namespace Utilities
