/*
 * Builds the animator controller whose triggers MemoryMatchBlock fires. The lid clips turn the
 * hinge about x between 0 and OpenAngle, and NotMatch also shakes the model. Both are addressed by
 * child name, so the paths here must match the names the template gives the block's children.
 */
#include "game/minigames/memory_match/MemoryMatchClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/minigames/framework/SceneClips.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Vec3;
using Engine::Vec4;
using Utilities::SceneClips;

constexpr const char* Lid = "BlockModel/LidHinge";

Vec4 Angle(float degrees) { return Vec4(degrees, 0.0f, 0.0f, 0.0f); }

} // namespace

std::shared_ptr<const Engine::AnimatorController> MemoryMatchClips::Block() {
    const float open = OpenAngle;
    const float t = LidSeconds;
    // 0.25 s to open, 1.8 s held and 0.25 s to shut make 2.3 s, which fits in the controller's
    // PreviewDuration of 2.4 s.
    auto show = AnimationClip::Make("Show", t + ShowHold + t);
    show->Animate(Lid, AnimationClip::Property::LocalEulerAngles,
                  AnimationCurve({{0.0f, Angle(0.0f)}, {t, Angle(open)}, {t + ShowHold, Angle(open)},
                                  {t + ShowHold + t, Angle(0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    // The lid shuts after the first shakes.
    auto notMatch = SceneClips::Shake("NotMatch", "BlockModel", AnimationClip::Property::LocalPosition, Vec3(0.0f),
                                      Vec3(ShakeDistance, 0.0f, 0.0f), 8, ShakeSeconds);
    // The lid starts open because both blocks of a pair are open when this plays.
    notMatch->Animate(Lid, AnimationClip::Property::LocalEulerAngles,
                      AnimationCurve({{0.0f, Angle(open)}, {0.2f, Angle(open)}, {0.2f + t, Angle(0.0f)}},
                                     AnimationCurve::Interpolation::Smooth));
    // The lid shuts at 0.2 + 0.25 = 0.45 s, later than ShakeSeconds (0.4 s), so the clip's length
    // is set to let it close fully.
    notMatch->Length = 0.2f + t;
    const auto lid = [](const char* name, float from, float to) {
        return SceneClips::Move(name, Lid, AnimationClip::Property::LocalEulerAngles, Vec3(from, 0.0f, 0.0f),
                                Vec3(to, 0.0f, 0.0f), LidSeconds);
    };
    return SceneClips::Controller({{"Show", show},
                                   {"Picking", lid("Picking", 0.0f, open)},
                                   {"PuttingBack", lid("PuttingBack", open, 0.0f)},
                                   {"NotMatch", notMatch}});
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
