/*
 * Builds two one-state animator controllers for the table, whose curves reach child objects by
 * name, so the shredder's children must carry the names used here.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/SceneClips.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Vec3;
using Engine::Vec4;
using Utilities::SceneClips;

std::shared_ptr<const Engine::AnimatorController> FindTheDifferencesClips::Mark() {
    return SceneClips::Controller({{"Place", SceneClips::Pop("Place", "", Vec3(1.0f), PulseScale, 2, PulseSeconds)}});
}

// The mouth's keys are absolute local positions, so the arguments must be the place where it
// rests. From a height of 1.0 it passes 0.65 at 0.45 s and ends at -0.4 at 0.9 s.
std::shared_ptr<const Engine::AnimatorController> FindTheDifferencesClips::Shredder(float mouthHeight, float mouthDepth) {
    const float t = ShredSeconds;
    auto shred = SceneClips::Nudge("Shred", "", AnimationClip::Property::LocalScale, Vec3(1.0f),
                                   Vec3(0.06f, -0.06f, 0.06f), 5, 0.8f);
    shred->Length = t;
    // It sinks slowly at first, then is drawn in.
    shred->Animate("ShredMouth", AnimationClip::Property::LocalPosition,
                   AnimationCurve({{0.0f, Vec4(0.0f, mouthHeight, mouthDepth, 0.0f)},
                                   {0.5f * t, Vec4(0.0f, mouthHeight - 0.25f * MouthSink, mouthDepth, 0.0f)},
                                   {t, Vec4(0.0f, mouthHeight - MouthSink, mouthDepth, 0.0f)}}));
    // Step holds the mouth, and with it a note parented there, active until the last key instead
    // of blending the flag.
    shred->Animate("ShredMouth", AnimationClip::Property::Active,
                   AnimationCurve({{0.0f, Vec4(1.0f)}, {t, Vec4(0.0f)}}, AnimationCurve::Interpolation::Step));
    for (int i = 0; i < Strips; ++i) {
        // Strip0 appears at 0.25 s and Strip5 at 0.65 s, which leaves all six out before the clip
        // ends at 0.9 s.
        const float out = 0.25f + 0.08f * static_cast<float>(i);
        shred->Animate(fmt::format("Strip{}", i), AnimationClip::Property::Active,
                       AnimationCurve({{0.0f, Vec4(0.0f)}, {out, Vec4(1.0f)}}, AnimationCurve::Interpolation::Step));
    }
    return SceneClips::Controller({{"Shred", shred}});
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
